#pragma once

#include <algorithm>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>

namespace vizlume {

/// Cuts a real toward zero. NaN gives 0, and a value out of range the nearest int.
constexpr int toInt(double value) {
    using Limits = std::numeric_limits<int>;
    if (value != value) return 0;
    if (value <= Limits::min()) return Limits::min();
    if (value >= Limits::max()) return Limits::max();
    return static_cast<int>(value);
}

/// As `toInt`, for a value that is used on as a real.
constexpr double whole(double value) {
    return toInt(value);
}

/// 0 up to `from`, 1 from `to` on, and an S-curve between. `to` may lie below `from`, which turns it round.
constexpr double smoothStep(double from, double to, double value) {
    const double t = std::clamp((value - from) / (to - from), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

constexpr double toRadians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

constexpr double toDegrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

/// The finite decimal number that the whole text holds, white space around it aside. The locale plays no part.
std::optional<double> parseReal(std::string_view text);
std::optional<int> parseInt(std::string_view text);

/// The shortest decimal text that reads back as the same real: "1", "0.4".
std::string formatReal(double value);

}  // namespace vizlume
