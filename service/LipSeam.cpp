#include "service/LipSeam.h"

#include <algorithm>
#include <cmath>
#include <optional>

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
/// Teeth are looked for this much farther above and below the inner lip lines than they lie apart,
constexpr double kTeethReach = 0.03;
/// and seen where they show over at least this much.
constexpr double kLeastTeeth = 0.008;

/// Teeth are far less red than this, as a share of the lips' redness,
constexpr double kLipRedness = 0.6;
/// however pale the lips, at most nearly grey,
constexpr double kTeethRedness = 0.12;
/// and brighter than this, as a share of the lower lip's.
constexpr double kTeethBrightness = 1.1;
/// Darker than this, as a share of the lower lip's green, is the seam of closed lips.
constexpr double kSeamDarkness = 0.45;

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

double dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}

Point lerp(Point from, Point to, double share) {
    return from + (to - from) * share;
}

double gapOf(const FacePoints& points, const LipColumn& column, const Probe& probe) {
    return (points[column.lowerInner].y - points[column.upperInner].y) / probe.across.length();
}

/// What teeth must outdo: the lower lip, read nearer its outer edge than its inner one, where the detector may have put
/// teeth. The upper lip can be too thin to read, and a grin stretches it thinner.
Probe::Tint lowerLipTint(const FacePoints& points, const Probe& probe) {
    constexpr double kTowardsOuterEdge = 0.35;
    const LipColumn& middle = kColumns[1];
    return probe.at(lerp(points[middle.bottom], points[middle.lowerInner], kTowardsOuterEdge));
}

/// From the highest to the lowest place of a column, near its inner lip lines and between its outer ones, that is as
/// bright as the lips and far less red: teeth, and the mouth between two rows of them. In face widths along `down`,
/// from the middle of the inner lip lines.
struct Teeth {
    double top;
    double bottom;
};

std::optional<Teeth> teethIn(const FacePoints& points, const LipColumn& column, const Probe& probe,
                             const Probe::Tint& lips) {
    const Point middle = (points[column.upperInner] + points[column.lowerInner]) / 2;
    const Point down = probe.down();
    const auto along = [&](Point place) { return dot(place - middle, down) / dot(down, down); };
    const double reach = std::abs(gapOf(points, column, probe)) / 2 + kTeethReach;
    const double first = std::max(-reach, along(points[column.top]) + kSearchMargin);
    const double last = std::min(reach, along(points[column.bottom]) - kSearchMargin);
    const double step = 0.25 / probe.across.length();

    std::optional<Teeth> teeth;
    double shown = 0;
    for (double t = first; t <= last; t += step) {
        const Probe::Tint tint = probe.at(middle + down * t);
        const double redness = std::min(kLipRedness * lips.redness(), kTeethRedness);
        if (tint.green < kTeethBrightness * lips.green || tint.redness() > redness) continue;
        shown += step;
        teeth = Teeth{teeth ? teeth->top : t, t};
    }
    if (shown < kLeastTeeth) return std::nullopt;
    // A pale lower lip is as bright and as grey as teeth, but lies under the dark seam of closed lips; nothing between
    // teeth and the upper lip's outer edge is that dark.
    for (double t = first; t < teeth->top; t += step) {
        if (probe.at(middle + down * t).green < kSeamDarkness * lips.green) return std::nullopt;
    }
    return teeth;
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
    const Probe::Tint lips = lowerLipTint(points, probe);
    // Teeth in the middle mean parted lips, however close together the detector has put the inner lip lines.
    const bool showsTeeth = teethIn(points, kColumns[1], probe, lips).has_value();
    const bool parted = showsTeeth || areParted(points, probe);
    for (const LipColumn& column : kColumns) {
        Point& upper = points[column.upperInner];
        Point& lower = points[column.lowerInner];
        if (parted) {
            if (const auto teeth = showsTeeth ? teethIn(points, column, probe, lips) : std::nullopt) {
                const Point middle = (upper + lower) / 2;
                upper = middle + probe.down() * teeth->top;
                lower = middle + probe.down() * teeth->bottom;
            }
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
