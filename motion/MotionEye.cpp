/*
 * Moves lid and iris vertices up or down in the mesh it is given, changing y alone. MotionEye()
 * looks up the closure for the frames left in the pattern's table and applies it to one eye or
 * both. stopLidsWhereTheyMeet() needs no pattern: it compares the lids' heights and parts those
 * that have crossed.
 */
#include "motion/MotionEye.h"

#include "motion/EyeColumns.h"

namespace vizlume {
namespace {

// How far the lids are closed with 1, 2, ... frames left.
constexpr double kPlainClosure[] = {1.0 / 3, 0.5, 1, 0.5};
constexpr double kLongClosure[] = {1.0 / 3, 0.5, 1, 1, 1, 1, 1, 1, 1, 0.5};
// Frames left count down, so playback runs from the last entry to the first.
constexpr double kDoubleClosure[] = {1.0 / 3, 0.5, 1, 0.5, 1.0 / 3, 0.5, 1, 0.5};

// An unknown pattern gets an empty table, which makes MotionEye() return without moving anything.
std::span<const double> closuresOf(int pattern) {
    if (pattern == kLongBlink) return kLongClosure;
    if (pattern == kDoubleBlink) return kDoubleClosure;
    if ((0 <= pattern && pattern < kLongBlink) || pattern == kWinkLeft || pattern == kWinkRight) return kPlainClosure;
    return {};
}

void closeEye(std::span<double> positions, Side side, double closure) {
    const auto y = [&](int vertex) -> double& { return positions[3 * onSide(side, vertex) + 1]; };
    const auto getGap = [&](int vertex, int column) { return y(kLowerLid[column]) - y(vertex); };

    for (int column = 0; column < kEyeColumnCount; ++column) {
        // Measured before the upper lid moves. A gap of 12 at closure 0.5 lowers the lid by 6 and
        // the row under the brow by 3.
        const double travel = closure * getGap(kUpperLid[column], column);
        y(kUnderBrowRow[column]) += travel / 2;
        for (const VertexRun row : {kFoldRow, kUpperLidEdgeRow, kUpperLid}) y(row[column]) += travel;
        // Each vertex closes its own gap, so at closure 1 the whole column lies on the lower lid.
        for (const int vertex : kIrisColumns[column]) y(vertex) += closure * getGap(vertex, column);
    }
    y(kOuterEyeCorner) += closure * getGap(kOuterEyeCorner, 0) / 2;
    y(kInnerEyeCorner) += closure * getGap(kInnerEyeCorner, kEyeColumnCount - 1) / 2;
}

}  // namespace

void MotionEye(std::span<double> potisions, int interval_time, int pattern_eye) {
    const std::span<const double> closures = closuresOf(pattern_eye);
    if (interval_time < 1 || interval_time > std::ssize(closures)) return;
    const double closure = closures[interval_time - 1];
    if (pattern_eye != kWinkRight) closeEye(potisions, Side::Left, closure);
    if (pattern_eye != kWinkLeft) closeEye(potisions, Side::Right, closure);
}

void stopLidsWhereTheyMeet(std::span<double> potisions) {
    for (const Side side : kSides) {
        for (int column = 0; column < kEyeColumnCount; ++column) {
            const auto y = [&](VertexRun row) -> double& { return potisions[3 * onSide(side, row[column]) + 1]; };
            // Positive once the upper lid is below the lower: at 110 and 104 it is 3, and both end
            // at 107.
            const double back = (y(kUpperLid) - y(kLowerLid)) / 2;
            if (!(back > 0)) continue;
            y(kUnderBrowRow) -= back / 2;
            for (const VertexRun row : {kFoldRow, kUpperLidEdgeRow, kUpperLid}) y(row) -= back;
            for (const VertexRun row : {kLowerLid, kLowerLidEdgeRow, kEyeBagRow}) y(row) += back;
        }
    }
}

}  // namespace vizlume
