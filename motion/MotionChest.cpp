#include "motion/MotionChest.h"

#include <algorithm>

#include "platform/Numbers.h"

namespace vizlume {
namespace {

/// The outermost ring of the background, below the chin and the jaw beside it.
constexpr int kChestVertices[] = {6, 47, 50, 95, 98};

constexpr double kRiseSeconds = 1.3;  // The fall takes as long.
constexpr double kHoldSeconds = 0.2;

}  // namespace

void MotionChest(int modelFaceLength, std::span<double> potisions, int interval_time, int fr) {
    const int rise = toInt(fr * kRiseSeconds);
    const int cycle = 2 * rise + toInt(fr * kHoldSeconds);
    if (rise <= 0 || interval_time >= cycle) return;

    const double fullLift = modelFaceLength / 20.0;
    const double lift = fullLift / rise * std::min({cycle - interval_time, rise, interval_time});
    for (const int vertex : kChestVertices) potisions[3 * vertex + 1] -= lift;
}

}  // namespace vizlume
