#pragma once

#include <memory>
#include <optional>
#include <span>

#include "platform/Host.h"
#include "platform/desktop/ServiceProcess.h"

namespace vizlume {

/// The command line and the VIZLUME_* variables.
struct Options {
    struct Size {
        int width, height;
    };

    std::optional<Size> size;
    std::string language;  ///< the system's when empty
    std::string home;      ///< the user's directories when empty
    std::uint64_t seed = 1;
    Settings settings;
    std::string analyticsFile;
    Bitmap bannerImage;
    /// When set, the program prints this and ends: the help or the version.
    std::string reply;
};

enum class Program { App, Driver };

/// `arguments` without the program's name. A failure is one line for the user.
Result<Options> parseOptions(Program program, std::span<const std::string> arguments);

/// For `main`: the options, or the end of the program with the reply (status 0) or the complaint (status 2).
Options optionsOrExit(Program program, int argc, char** argv);

/// Unless `settings` name a service, starts the local one and writes its address and key into them. If it does not
/// start, every request fails as it would without a network.
std::unique_ptr<ServiceProcess> startServiceIfNeeded(Settings& settings);

}  // namespace vizlume
