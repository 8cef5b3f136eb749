#include "service/LipSeam.h"

#include <algorithm>

#include "platform/Numbers.h"

namespace vizlume {
namespace {

/// Landmarks that stand above each other, from the top of the upper lip to the bottom of the lower.
struct LipColumn {
    int top;
    int upperInner;
    int lowerInner;
    int bottom;
};

constexpr LipColumn kColumns[] = {{50, 61, 67, 58}, {51, 62, 66, 57}, {52, 63, 65, 56}};
/// Each inner corner of the mouth with the outer one.
constexpr std::pair<int, int> kCorners[] = {{60, 48}, {64, 54}};

// In face widths.
constexpr double kSurelyClosed = 0.015;
constexpr double kSurelyParted = 0.05;
constexpr double kSearchMargin = 0.012;
constexpr double kSeamWidth = 0.01;
constexpr double kStrokeLength = 0.04;

/// Teeth are far less red than this, as a share of the lips' redness.
constexpr double kLipRedness = 0.6;

/// Reads the image in short strokes along the mouth, which evens out the lips' creases.
struct Probe {
    const Bitmap& image;
    Point across;  ///< From one end of the jaw line to the other.

    struct Tint {
        double red = 0;
        double green = 0;
        double redness() const { return (red - green) / (red + green + 1); }
    };

    Tint at(Point centre) const {
        constexpr int kSamples = 9;
        Tint sum;
        for (int i = 0; i < kSamples; ++i) {
            const Point place = centre + across * (kStrokeLength * (i / (kSamples - 1.0) - 0.5));
            const Pixel pixel = image.pixel(toInt(place.x + 0.5), toInt(place.y + 0.5));
            sum.red += redOf(pixel);
            sum.green += greenOf(pixel);
        }
        return sum;
    }

    Point down() const { return {-across.y, across.x}; }

    /// How much darker it is here than just above and below.
    double valley(Point place) const {
        const double beside = at(place - down() * kSeamWidth).green + at(place + down() * kSeamWidth).green;
        return (beside + 1) / (at(place).green + 1);
    }

    /// `reach` is in face widths, up and down.
    Point darkestLineNear(Point guess, double reach) const {
        constexpr int kSteps = 16;
        Point darkest = guess;
        for (int step = -kSteps; step <= kSteps; ++step) {
            const Point place = guess + down() * (reach * step / kSteps);
            if (valley(place) > valley(darkest)) darkest = place;
        }
        return darkest;
    }
};

double gapOf(const FacePoints& points, const LipColumn& column, const Probe& probe) {
    return (points[column.lowerInner].y - points[column.upperInner].y) / probe.across.length();
}

bool areParted(const FacePoints& points, const Probe& probe) {
    const LipColumn& middle = kColumns[1];
    const double gap = gapOf(points, middle, probe);
    if (gap < kSurelyClosed || gap > kSurelyParted) return gap > kSurelyParted;
    const auto between = [&](int a, int b) { return probe.at((points[a] + points[b]) / 2).redness(); };
    const double lips = (between(middle.top, middle.upperInner) + between(middle.lowerInner, middle.bottom)) / 2;
    return between(middle.upperInner, middle.lowerInner) <= kLipRedness * lips;
}

}  // namespace

FacePoints withLipSeamFound(FacePoints points, const Bitmap& image) {
    const Probe probe{image, points[kLandmarkRightJawEnd] - points[kLandmarkLeftJawEnd]};
    const bool parted = areParted(points, probe);
    for (const LipColumn& column : kColumns) {
        Point& upper = points[column.upperInner];
        Point& lower = points[column.lowerInner];
        if (parted) {
            lower = probe.darkestLineNear(lower, kSearchMargin);
        } else {
            const double reach = std::abs(gapOf(points, column, probe)) / 2 + kSearchMargin;
            upper = lower = probe.darkestLineNear((upper + lower) / 2, reach);
        }
    }
    if (parted) return points;
    // A drawn opening is rounded short of its ends.
    for (const auto& [inner, outer] : kCorners) points[inner] = (points[inner] + points[outer]) / 2;
    return points;
}

}  // namespace vizlume
