#include "app/frame/Main.h"

#include <QApplication>

#include "platform/desktop/DesktopHost.h"

int main(int argc, char** argv) {
    using namespace vizlume;
    const Options options = optionsOrExit(Program::App, argc, argv);
    const std::unique_ptr<QApplication> application = makeApplication(argc, argv);
    const std::unique_ptr<Host> host = makeDesktopHost(options);
    const Main app(*host);
    return QApplication::exec();
}
