/*
 * Runs the app without a window and feeds it standard input line by line, until the input ends or
 * the app exits. The first line that fails is logged and ends the program with 1.
 */
#include <iostream>

#include <QGuiApplication>

#include "platform/Log.h"
#include "platform/desktop/Options.h"
#include "tools/drive/Driver.h"

int main(int argc, char** argv) {
    using namespace vizlume;
    Options options = optionsOrExit(Program::Driver, argc, argv);
    // Qt chooses its platform plugin while QGuiApplication is constructed, so this has to be set
    // before.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const auto service = startServiceIfNeeded(options.settings);

    HeadlessHost::Setup setup{.home = options.home, .settings = options.settings, .seed = options.seed};
    if (!options.language.empty()) setup.language = options.language;
    if (options.size) std::tie(setup.width, setup.height) = std::pair(options.size->width, options.size->height);
    HeadlessHost host(setup);
    Driver driver(host);
    driver.transcript = &std::cout;

    for (std::string line; !host.hasExited && std::getline(std::cin, line);) {
        if (const Result<> outcome = driver.run(line); !outcome) {
            logLine(outcome.error());
            return 1;
        }
    }
    return 0;
}
