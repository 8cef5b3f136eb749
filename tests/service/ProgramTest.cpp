/*
 * Starts the service program as a separate process and checks what can be seen from outside: its
 * update answers, its exit status and error line, and whether it ends with its owner.
 * `RunningService` serves where requests are needed, `ServiceProcess` where the lifetime counts,
 * and a plain `QProcess` where the program is expected to give up.
 */
#include <csignal>

#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <QProcess>
#include <QScopeGuard>

#include "platform/Xml.h"
#include "tests/service/RunningService.h"

namespace vizlume {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

std::string updateFlag(RunningService& service, const std::string& version) {
    const std::string answer =
        service.post("/ap4vizlume/checkForceUpdate.html", "appVersion=" + version, "application/x-www-form-urlencoded");
    return std::string(parseXml(answer)->childText("flag"));
}

TEST(UpdateCheck, StopsOnlyVersionsBelowTheConfiguredMinimum) {
    RunningService unconfigured;
    EXPECT_EQ(updateFlag(unconfigured, "0.0.1"), "false");

    // The variable has to be set before the second service is started, because a child process
    // gets its environment at that moment.
    qputenv("VIZLUME_MIN_VERSION", "1.10.0");
    const QScopeGuard restore([] { qunsetenv("VIZLUME_MIN_VERSION"); });
    RunningService service;
    // Parts compare as numbers: 1.9.9 is below 1.10.0 because 9 is less than 10, though as text it
    // would sort after it. A missing part counts as zero, so 1.10 equals the minimum, and an empty
    // or unreadable version is let through.
    for (const char* old : {"0", "1", "1.9.9"}) EXPECT_EQ(updateFlag(service, old), "true") << old;
    for (const char* other : {"1.10", "1.10.0", "1.10.1", "2", "", "beta"}) {
        EXPECT_EQ(updateFlag(service, other), "false") << other;
    }
}

TEST(Program, EndsWithOneLineWhenItCannotServe) {
    // Stays alive through the loop, so that its port is still taken in the last case.
    const ServiceProcess first;
    const QString takenPort = QString::fromStdString(first.rootUrl()).section(':', -1);
    const struct {
        QStringList arguments;
        QStringList settings;
        int status;
        const char* named;
    } cases[] = {
        {{}, {}, 2, "VIZLUME_AP_KEY"},
        {{}, {"VIZLUME_AP_KEY=k", "VIZLUME_MIN_VERSION=1.x"}, 2, "VIZLUME_MIN_VERSION"},
        {{"--port", "65536"}, {"VIZLUME_AP_KEY=k"}, 2, "--port"},
        {{"--colour"}, {"VIZLUME_AP_KEY=k"}, 2, "colour"},
        {{"--port", takenPort}, {"VIZLUME_AP_KEY=k"}, 1, "cannot listen"},
    };
    for (const auto& [arguments, settings, status, named] : cases) {
        QProcess program;
        // This replaces the whole environment, so a key set for the test run cannot spoil the case
        // without one.
        program.setEnvironment(settings + QStringList{"LC_ALL=C.UTF-8"});
        program.start(ServiceProcess::programBesideThisOne().c_str(), arguments);
        ASSERT_TRUE(program.waitForFinished()) << named;
        EXPECT_EQ(program.exitCode(), status) << named;
        EXPECT_THAT(program.readAllStandardError().toStdString(),
                    MatchesRegex(std::string("[^\n]*") + named + "[^\n]*\n"));
    }
}

TEST(ServiceProcess, HasItsOwnLoopbackPortAndKeyAndEndsWithItsOwner) {
    const ServiceProcess staying;
    auto leaving = std::make_optional<ServiceProcess>();
    EXPECT_THAT(staying.rootUrl(), MatchesRegex("http://127\\.0\\.0\\.1:[0-9]+"));
    EXPECT_THAT(staying.key(), MatchesRegex("[a-z]{7}"));
    EXPECT_NE(staying.key(), leaving->key());

    httplib::Client client(leaving->rootUrl());
    EXPECT_TRUE(client.Get("/"));
    leaving.reset();
    EXPECT_FALSE(client.Get("/"));
    EXPECT_TRUE(httplib::Client(staying.rootUrl()).Get("/"));
}

TEST(ServiceProcess, EndsWhenTheAppIsKilled) {
    prctl(PR_SET_CHILD_SUBREAPER, 1);  // The orphan becomes our child, so that its end can be awaited.
    const pid_t app = fork();
    if (app == 0) {
        const ServiceProcess service;
        // SIGKILL runs no destructors, so the service has to end without the one of
        // `ServiceProcess`.
        if (service.started()) raise(SIGKILL);
        _exit(1);
    }
    // The app is awaited first; after that, -1 catches the service it left behind, which has to
    // die by the same signal.
    for (const pid_t process : {app, /*any other child*/ -1}) {
        int status = 0;
        ASSERT_GT(waitpid(process, &status, 0), 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }
}

TEST(ServiceProcess, ReportsAProgramThatIsMissingOrGivesNoAddress) {
    // The first cannot be started, the second ends in silence, and the third writes text that is
    // no address.
    for (const char* program : {"/nonexistent/vizlume-service", "/bin/true", "/bin/echo"}) {
        const ServiceProcess service(program);
        EXPECT_FALSE(service.started());
        EXPECT_THAT(service.failure(), HasSubstr(program));
        EXPECT_EQ(service.rootUrl(), "");
    }
}

}  // namespace
}  // namespace vizlume
