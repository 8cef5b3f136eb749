#pragma once

#include <algorithm>
#include <cmath>

namespace vizlume {

/// 0 at `from`, 1 at `to`, straight between them and level beyond. `from` may be the larger.
inline double slope(double x, double from, double to) {
    return std::clamp((x - from) / (to - from), 0.0, 1.0);
}

/// slope() with both bends rounded.
inline double ramp(double x, double from, double to) {
    const double t = slope(x, from, to);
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
