#pragma once

#include <cstdint>
#include <random>

namespace vizlume {

/// The same seed gives the same numbers with every standard library.
class Random {
public:
    explicit Random(std::uint64_t seed) : _engine(seed) {}

    /// Uniform in [0, 1).
    double next() { return static_cast<double>(_engine() >> 11) * 0x1p-53; }

private:
    std::mt19937_64 _engine;
};

}  // namespace vizlume
