/*
 * Starts the service as a child, passes it a random key in its environment and waits for the first
 * line of its output, which must be its address. The constructor blocks until that line arrives,
 * the process ends or the time is up, and leaves either an address or a failure. The destructor
 * kills the child.
 */
#include "platform/desktop/ServiceProcess.h"

#include <csignal>

#include <sys/prctl.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QProcess>
#include <QRandomGenerator>

namespace vizlume {
namespace {

constexpr int kKeyLength = 7;
constexpr std::chrono::seconds kStartTimeout{20};

std::string freshKey() {
    std::string key(kKeyLength, 'a');
    // The upper bound is exclusive, hence the + 1 that lets 'z' occur.
    for (char& letter : key) letter = static_cast<char>(QRandomGenerator::system()->bounded('a', 'z' + 1));
    return key;
}

/// Empty when the process ends or stays silent.
QByteArray readFirstLine(QProcess& process) {
    // One deadline spans the loop, so output that trickles in without a line break cannot extend
    // the wait.
    const QDeadlineTimer deadline(kStartTimeout);
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) return {};
    }
    return process.readLine().trimmed();
}

}  // namespace

ServiceProcess::ServiceProcess(const std::filesystem::path& program)
    : _process(std::make_unique<QProcess>()), _key(freshKey()) {
    // Unlike the arguments, the environment is hidden from other users.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("VIZLUME_AP_KEY", QString::fromStdString(_key));
    _process->setProcessEnvironment(environment);
    _process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Runs in the child before the program starts; the parent's id is taken beforehand, in the
    // parent, for the comparison.
    _process->setChildProcessModifier([parent = getpid()] {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) _exit(1);  // It died before the signal was armed.
    });
    _process->start(QString::fromStdString(program.string()), {"--port", "0"});

    const bool running = _process->waitForStarted();
    // If the process never started, the line is empty, so both kinds of failure end in the else
    // branch.
    if (const QByteArray line = readFirstLine(*_process); line.startsWith("http://")) {
        _rootUrl = line.toStdString();
    } else {
        _failure = "cannot start " + program.string() + ": " +
                   (running ? "it gave no address" : _process->errorString().toStdString());
    }
}

ServiceProcess::~ServiceProcess() {
    _process->kill();  // The service keeps no state, so there is nothing to wind down.
    _process->waitForFinished();
}

std::filesystem::path ServiceProcess::programBesideThisOne() {
    std::error_code unreadable;
    // If the link cannot be read, the path is empty and the bare file name remains.
    return std::filesystem::read_symlink("/proc/self/exe", unreadable).replace_filename("vizlume-service");
}

}  // namespace vizlume
