/*
 * Starts the desktop app: the options choose the host, `Main` runs on it, and the event loop holds
 * until exit.
 */
#include "app/frame/Main.h"

#include "platform/desktop/DesktopHost.h"

int main(int argc, char** argv) {
    using namespace vizlume;
    const Options options = optionsOrExit(Program::App, argc, argv);
    DesktopApplication application(argc, argv);
    const std::unique_ptr<Host> host = makeDesktopHost(options);
    const Main app(*host);
    return application.exec();
}
