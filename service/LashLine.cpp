#include "service/LashLine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace vizlume {
namespace {

struct Eye {
    int outerCorner;
    int innerCorner;
    std::array<int, 2> upperLid;
};

constexpr Eye kEyes[] = {{36, 39, {37, 38}}, {45, 42, {44, 43}}};

// In eye widths, from corner to corner.
constexpr double kReachUp = 0.2;  ///< where the profile begins, above the point: the lid's skin
constexpr double kStroke = 0.1;   ///< the lid is read in strokes this long, which evens out single lashes
constexpr double kMostLift = 0.12;

/// The lash line starts where the profile has come this far from the lid's skin to its darkest.
constexpr double kLashShare = 0.85;
/// The point goes this far into the lashes, onto their dark core.
constexpr double kIntoLashes = 0.02;
/// Less contrast than this, of 255, is no lash line.
constexpr double kLeastContrast = 24;

constexpr double kStep = 0.25;  ///< in pixels

/// Green, which tells skin from lashes best, read between pixels.
double greenAt(const Bitmap& image, Point place) {
    const double x = std::floor(place.x);
    const double y = std::floor(place.y);
    const auto at = [&](double dx, double dy) {
        return double(greenOf(image.pixel(static_cast<int>(x + dx), static_cast<int>(y + dy))));
    };
    const double fx = place.x - x;
    const double fy = place.y - y;
    return std::lerp(std::lerp(at(0, 0), at(1, 0), fx), std::lerp(at(0, 1), at(1, 1), fx), fy);
}

}  // namespace

FacePoints withUpperLidsOnLashLine(FacePoints points, const Bitmap& image) {
    for (const Eye& eye : kEyes) {
        Point along = points[eye.innerCorner] - points[eye.outerCorner];
        const double width = along.length();
        if (width < 4) continue;
        along = along / width;
        if (along.x < 0) along = along * -1.0;
        const Point down{-along.y, along.x};

        for (const int landmark : eye.upperLid) {
            const Point point = points[landmark];
            // From above the lid down to the point: the mean of a short stroke along the eye at each height.
            const double first = -kReachUp * width;
            std::vector<double> profile(static_cast<size_t>(-first / kStep) + 1);
            for (size_t i = 0; i < profile.size(); ++i) {
                constexpr int kSamples = 9;
                for (int j = 0; j < kSamples; ++j) {
                    const double s = kStroke * width * (j / (kSamples - 1.0) - 0.5);
                    profile[i] += greenAt(image, point + down * (first + kStep * i) + along * s) / kSamples;
                }
            }
            // The darkest there is the lashes; the lid's skin is the brightest above them.
            const auto lashCore = std::ranges::min_element(profile);
            const auto skin = std::max_element(profile.begin(), lashCore + 1);
            if (*skin - *lashCore < kLeastContrast) continue;

            const double lashes = *skin - kLashShare * (*skin - *lashCore);
            const auto lashLine = std::find_if(skin, lashCore + 1, [&](double green) { return green <= lashes; });
            const double t = first + kStep * static_cast<double>(lashLine - profile.begin()) + kIntoLashes * width;
            if (t < 0) points[landmark] = point + down * std::max(t, -kMostLift * width);
        }
    }
    return points;
}

}  // namespace vizlume
