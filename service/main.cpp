/*
 * Reads the options and environment, binds the port, prints the root URL, then builds the service
 * and serves until the server stops. The exit code is 2 for a std::invalid_argument, 1 when the
 * port cannot be bound or serving fails, and 0 otherwise.
 */
#include <iostream>
#include <stdexcept>

#include <QCommandLineParser>
#include <QCoreApplication>

#include "platform/Log.h"
#include "service/BoundedServer.h"
#include "service/Service.h"

namespace vizlume {
namespace {

struct Options {
    std::string host;
    int port = 0;
    ServiceSettings settings;
};

/// Throws std::invalid_argument with the line for the user.
Options readOptions() {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Face detection, accessories and the update check for Vizlume. Prints its root URL, then serves.\n\n"
        "Settings:\n"
        "  VIZLUME_AP_KEY       the application key that detection asks for (required)\n"
        "  VIZLUME_MIN_VERSION  older versions of the app are told to update");
    const QCommandLineOption host("host", "Listen on ADDRESS (default 127.0.0.1).", "ADDRESS", "127.0.0.1");
    const QCommandLineOption port("port", "Listen on port N (default 0: a free one).", "N", "0");
    const QCommandLineOption help({"h", "help"}, "Show this help.");
    parser.addOptions({host, port, help});
    // Unlike process(), parse() leaves errors and --help to the caller, so a bad option ends in
    // main's log line and exit code.
    if (!parser.parse(QCoreApplication::arguments())) throw std::invalid_argument(parser.errorText().toStdString());
    // showHelp() ends the process, so --help works even without the key that is required below.
    if (parser.isSet(help)) parser.showHelp();
    if (!parser.positionalArguments().empty()) throw std::invalid_argument("only options are taken; see --help");

    Options options;
    options.host = parser.value(host).toStdString();
    if (options.host.empty()) throw std::invalid_argument("--host needs an address");
    bool isPort = false;
    // The 16-bit conversion is the range check: "65536", "-1" and an empty value all clear isPort.
    options.port = parser.value(port).toUShort(&isPort);
    if (!isPort) throw std::invalid_argument("--port needs a number from 0 to 65535");

    options.settings.landmarkModel = VIZLUME_LANDMARK_MODEL;
    options.settings.key = qgetenv("VIZLUME_AP_KEY").toStdString();
    if (options.settings.key.empty()) throw std::invalid_argument("VIZLUME_AP_KEY must hold the application key");
    const QString minimum = qEnvironmentVariable("VIZLUME_MIN_VERSION");
    qsizetype digitsEnd = 0;
    options.settings.minimumVersion = QVersionNumber::fromString(minimum, &digitsEnd);
    // The whole text must be read as a version: "1.2.0" stops at 5 of 5 characters, "1.2b" at 3 of
    // 4 and is refused. An unset variable stops at 0 of 0 and leaves the version null, so no
    // minimum applies.
    if (digitsEnd != minimum.size()) throw std::invalid_argument("VIZLUME_MIN_VERSION must be a version like 1.2.0");
    return options;
}

int serve(const Options& options) {
    BoundedServer server;
    const std::optional<int> port = server.bind(options.host, options.port);
    if (!port) {
        logLine("cannot listen on " + options.host + " port " + std::to_string(options.port));
        return 1;
    }
    // The app waits for this line, so it goes out before anything is loaded.
    const bool isIpv6 = options.host.find(':') != std::string::npos;
    std::cout << "http://" << (isIpv6 ? "[" + options.host + "]" : options.host) << ':' << *port << std::endl;

    const Service service(options.settings);
    service.addRoutesTo(server);
    return server.listen_after_bind() ? 0 : 1;
}

}  // namespace
}  // namespace vizlume

int main(int argc, char** argv) {
    // QCoreApplication::arguments() needs this object, so it comes before readOptions().
    const QCoreApplication application(argc, argv);
    try {
        return vizlume::serve(vizlume::readOptions());
    } catch (const std::invalid_argument& error) {
        vizlume::logLine(error.what());
        return 2;
    }
}
