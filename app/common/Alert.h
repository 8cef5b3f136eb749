#pragma once

#include "platform/Host.h"

namespace vizlume {

/// A native alert whose one button, "OK" in every language, only closes it.
inline void showAlert(Host& host, const std::string& title, const std::string& message) {
    static_cast<void>(host.alerts().show({title, message, {"OK"}}, [](int) {}));
}

}  // namespace vizlume
