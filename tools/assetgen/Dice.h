#pragma once

#include <cstdint>

namespace vizlume {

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
