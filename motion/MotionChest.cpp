#include "motion/MotionChest.h"

#include <algorithm>

#include "platform/Numbers.h"

namespace vizlume {
namespace {

/// The outermost ring of the background, below the chin and the jaw beside it.
constexpr int kChestVertices[] = {6, 47, 50, 95, 98};

constexpr double kRiseSeconds = 1.3;  // The fall takes as long.
constexpr double kHoldSeconds = 0.2;

void moveChest(std::span<double> positions, double lift) {
    for (const int vertex : kChestVertices) positions[3 * vertex + 1] -= lift;
}

}  // namespace

void MotionChest(int modelFaceLength, std::span<double> potisions, int interval_time, int fr) {
    const int rise = toInt(fr * kRiseSeconds);
    const int cycle = 2 * rise + toInt(fr * kHoldSeconds);
    if (rise <= 0 || interval_time >= cycle) return;

    const double fullLift = modelFaceLength / 20.0;
    moveChest(potisions, fullLift / rise * std::min({cycle - interval_time, rise, interval_time}));
}

}  // namespace vizlume
