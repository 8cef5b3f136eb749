#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

class QImage;

namespace vizlume {

/// Where a generator reads and writes. Every failure throws, which fails the build.
struct AssetFolders {
    std::filesystem::path sources;  ///< assets/
    std::filesystem::path output;   ///< build/assets/

    std::string read(const std::string& name) const;
    void write(const std::string& name, std::string_view content) const;
    void write(const std::string& name, const QImage& image) const;
};

/// The body of a generator's `main`.
int runGenerator(int argc, char** argv, const std::function<void(const AssetFolders&)>& generate);

/// With exactly that many decimals, in any locale.
std::string decimalText(double value, int decimals);

}  // namespace vizlume
