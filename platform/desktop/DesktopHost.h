#pragma once

#include <memory>

#include "platform/Host.h"
#include "platform/desktop/Options.h"

namespace vizlume {

/// The Linux desktop: one portrait window, driven by the event loop of the `QApplication`, which must exist.
std::unique_ptr<Host> makeDesktopHost(Options options);

}  // namespace vizlume
