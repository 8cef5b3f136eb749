#pragma once

#include <cstdint>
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

/// Calls `work` for 0 to `count` - 1 on all cores, in no particular order.
void parallelFor(int count, const std::function<void(int)>& work);

/// Random numbers that are the same with every standard library (SplitMix64).
class Dice {
public:
    explicit Dice(std::uint64_t seed) : _state(seed) {}

    double uniform(double low = 0, double high = 1) {
        std::uint64_t z = _state += 0x9E3779B97F4A7C15;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return low + (high - low) * static_cast<double>((z ^ (z >> 31)) >> 11) * 0x1p-53;
    }

    /// Bell-shaped around 0, never beyond three deviations.
    double bell(double deviation = 1) {
        double sum = 0;
        for (int i = 0; i < 3; ++i) sum += uniform(-1, 1);
        return sum * deviation;
    }

private:
    std::uint64_t _state;
};

}  // namespace vizlume
