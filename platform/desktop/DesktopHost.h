#pragma once

#include <memory>

#include "platform/Host.h"
#include "platform/desktop/Options.h"

class QApplication;

namespace vizlume {

/// Qt's application, which keeps both arguments. Without a display the program ends with one line and status 1.
std::unique_ptr<QApplication> makeApplication(int& argc, char** argv);

/// The Linux desktop: one portrait window, driven by the event loop of the application, which must outlive it.
std::unique_ptr<Host> makeDesktopHost(Options options);

}  // namespace vizlume
