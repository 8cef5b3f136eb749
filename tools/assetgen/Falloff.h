#pragma once

#include <algorithm>
#include <cmath>

namespace vizlume {

inline double square(double value) {
    return value * value;
}

inline double saturate(double value) {
    return std::clamp(value, 0.0, 1.0);
}

/// `from` at 0 and `to` at 1, for anything that can be added and scaled.
template <class T>
T mix(T from, T to, double amount) {
    return from + (to - from) * amount;
}

/// 0 at `from`, 1 at `to`, straight between them and level beyond. `from` may be the larger.
inline double linearRamp(double x, double from, double to) {
    return saturate((x - from) / (to - from));
}

/// linearRamp() with both bends rounded.
inline double ramp(double x, double from, double to) {
    const double t = linearRamp(x, from, to);
    return t * t * (3 - 2 * t);
}

/// 1 at 0, about a third at `reach` to either side.
inline double bell(double x, double reach) {
    return std::exp(-(x * x) / (reach * reach));
}

/// A bell with another reach on its negative side.
inline double bell(double x, double reachBefore, double reachAfter) {
    return bell(x, x < 0 ? reachBefore : reachAfter);
}

}  // namespace vizlume
