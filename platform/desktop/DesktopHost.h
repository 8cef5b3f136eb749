#pragma once

#include <memory>

#include "platform/Host.h"
#include "platform/desktop/Options.h"

class QApplication;

namespace vizlume {

/// Qt's application and its event loop, which keep both arguments. Without a display the program ends with one line
/// and status 1. It must outlive the desktop host.
class DesktopApplication {
public:
    DesktopApplication(int& argc, char** argv);
    ~DesktopApplication();
    DesktopApplication(const DesktopApplication&) = delete;
    DesktopApplication& operator=(const DesktopApplication&) = delete;

    /// Runs the event loop until the app quits; its exit status.
    int exec();

private:
    std::unique_ptr<QApplication> _application;
};

/// The Linux desktop: one portrait window, driven by the event loop of the application, which must outlive it.
std::unique_ptr<Host> makeDesktopHost(Options options);

}  // namespace vizlume
