#include "service/LipSeam.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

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
/// Lip under teeth over this much is the lower lip.
constexpr double kLeastLip = 0.004;

/// The seam of closed lips is looked for from this much of the mouth's height above the detector's upper lip to this
/// much into it,
constexpr double kSeamReach = 0.3;
constexpr double kSeamInside = 0.15;
/// and taken where it is this much darker, against what lies beside it, than the line between the detector's lips.
constexpr double kSeamOverBetween = 1.5;
/// A mouth moved onto the seam keeps at least this share of its height, and of what lies from the seam to its lower
/// edge, at least this share is lip.
constexpr double kLeastScale = 0.5;
constexpr double kLeastLowerLip = 0.3;
constexpr int kFirstMouthLandmark = 48;

/// Between parted lips it is less red than this, as a share of the lips' redness;
constexpr double kLipRedness = 0.6;
/// teeth are less red than this, as a share of the lips',
constexpr double kTeethRedness = 0.65;
/// and brighter than this, as a share of the darker lip's green.
constexpr double kTeethBrightness = 0.8;
/// Darker than this, as a share of the teeth's green, is the seam of closed lips.
constexpr double kSeamDarkness = 0.2;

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

    /// `from` and `to` are in face widths along `down()` from `origin`.
    Point darkestLineBetween(Point origin, double from, double to) const {
        constexpr int kSteps = 32;
        Point darkest = origin + down() * from;
        for (int step = 1; step <= kSteps; ++step) {
            const Point place = origin + down() * (from + (to - from) * step / kSteps);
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

/// What teeth must outdo, read down the middle column: the lower lip nearer its outer edge than its inner one, where
/// the detector may have put teeth, and the upper lip half way up. The upper lip can be too thin to read, and a grin
/// stretches it thinner; the lower one can be on the dark of a mouth open wide.
struct Lips {
    Probe::Tint lower;
    Probe::Tint upper;
    /// Teeth are far less red than the lips,
    double teethRedness() const {
        constexpr double kOpenMouth = 0.35;  // Of the upper lip's green.
        return kTeethRedness * (lower.green < kOpenMouth * upper.green ? upper : lower).redness();
    }
    /// and, however shaded, not much darker than the darker lip; the seam and the mouth behind the teeth are.
    double leastTeethGreen() const { return kTeethBrightness * std::min(lower.green, upper.green); }
};

Lips lipTints(const FacePoints& points, const Probe& probe) {
    constexpr double kTowardsOuterEdge = 0.35;
    const LipColumn& middle = kColumns[1];
    return {probe.at(lerp(points[middle.bottom], points[middle.lowerInner], kTowardsOuterEdge)),
            probe.at(lerp(points[middle.top], points[middle.upperInner], 0.5))};
}

/// From the highest to the lowest place of a column, near its inner lip lines and between its outer ones, that is
/// bright and far less red than the lips: teeth, and the dark of the mouth between two rows of them. In face widths
/// along `down`, from the middle of the inner lip lines.
struct Teeth {
    double top;
    double bottom;
};

std::optional<Teeth> teethIn(const FacePoints& points, const LipColumn& column, const Probe& probe, const Lips& lips) {
    const Point middle = (points[column.upperInner] + points[column.lowerInner]) / 2;
    const Point down = probe.down();
    const auto along = [&](Point place) { return dot(place - middle, down) / dot(down, down); };
    const double reach = std::abs(gapOf(points, column, probe)) / 2 + kTeethReach;
    const double first = std::max(-reach, along(points[column.top]) + kSearchMargin);
    const double last = std::min(reach, along(points[column.bottom]) - kSearchMargin);
    const double step = 0.25 / probe.across.length();

    struct Sample {
        double t;
        double redness;
        bool tooth;
    };
    std::vector<Sample> run;  // From the first tooth on.
    double shown = 0;
    double brightness = 0;
    double palest = 1;
    double lipSince = 0;  // How far the lip has run since the last tooth.
    for (double t = first; t <= last; t += step) {
        const Probe::Tint tint = probe.at(middle + down * t);
        const bool dark = tint.green < lips.leastTeethGreen();
        const bool lip = !dark && tint.redness() > lips.teethRedness();
        if (lip) {
            lipSince += step;
            // Lip under teeth is the lower lip: whatever pale or shining lies beyond it is a highlight of the lip.
            if (!run.empty() && lipSince >= kLeastLip) break;
            continue;
        }
        lipSince = 0;
        if (dark && run.empty()) continue;
        run.push_back({t, tint.redness(), !dark});
        if (dark) continue;
        shown += step;
        brightness += tint.green * step;
        palest = std::min(palest, tint.redness());
    }
    if (shown < kLeastTeeth) return std::nullopt;
    // The lips blend into the teeth, and a pale lip can go on from them without a line between: teeth end half way
    // from their own colour to the lips'.
    const double edge = (palest + lips.teethRedness()) / 2;
    const auto inside = [&](const Sample& sample) { return sample.tooth && sample.redness <= edge; };
    const Teeth teeth{std::ranges::find_if(run, inside)->t, std::ranges::find_if(run.rbegin(), run.rend(), inside)->t};
    // A pale lower lip is as bright and as grey as teeth, but lies under the dark seam of closed lips; the shadow of
    // the upper lip over teeth is far lighter than that.
    for (double t = first; t < teeth.top; t += step) {
        if (probe.at(middle + down * t).green < kSeamDarkness * brightness / shown) return std::nullopt;
    }
    return teeth;
}

/// The detector can take the lower of closed lips for the upper one, and the shadow under them for their seam: its
/// mouth then lies up to a lip too low. The seam of closed lips is far darker than whatever the detector put between
/// them, and then lies just above or in its upper lip. This moves the mouth up onto it, and shortens it so that its
/// lower edge comes to the darkest line above the detector's: the shadow under the lower lip.
/// `points` are of closed lips.
FacePoints withMouthOnSeam(FacePoints points, const Probe& probe) {
    const LipColumn& middle = kColumns[1];
    const Point inner = (points[middle.upperInner] + points[middle.lowerInner]) / 2;
    const Point down = probe.down();
    const auto along = [&](Point place) { return dot(place - inner, down) / dot(down, down); };
    const double top = along(points[middle.top]);
    const double bottom = along(points[middle.bottom]);
    const double height = bottom - top;
    if (height <= 0) return points;
    const Point between = probe.darkestLineNear(inner, gapOf(points, middle, probe) / 2 + kSearchMargin);
    const Point seam = probe.darkestLineBetween(inner, top - kSeamReach * height, top + kSeamInside * height);
    if (probe.valley(seam) < kSeamOverBetween * probe.valley(between)) return points;
    const double shift = along(seam);
    const Point edge = probe.darkestLineBetween(inner, shift + kLeastLowerLip * (bottom - shift), bottom - kSeamWidth);
    // The upper lip keeps its share of the mouth's height.
    const double scale = std::clamp((along(edge) - shift) / bottom, kLeastScale, 1.0);
    for (int landmark = kFirstMouthLandmark; landmark < kLandmarkCount; ++landmark) {
        const double t = along(points[landmark]);
        points[landmark] = points[landmark] + down * (shift + scale * t - t);
    }
    return points;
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
    const Lips lips = lipTints(points, probe);
    // Teeth in the middle mean parted lips, however close together the detector has put the inner lip lines.
    const bool showsTeeth = teethIn(points, kColumns[1], probe, lips).has_value();
    const bool parted = showsTeeth || areParted(points, probe);
    if (!parted) points = withMouthOnSeam(points, probe);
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
