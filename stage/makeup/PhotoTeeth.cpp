#include "stage/makeup/PhotoTeeth.h"

#include <algorithm>
#include <vector>

#include "geometry/FaceVertices.h"
#include "platform/Canvas.h"
#include "platform/Filters.h"
#include "platform/Numbers.h"

namespace vizlume {
namespace {

/// Teeth are, however shaded, brighter than this share of the darker lip's green; the seam and the mouth behind them
/// are not.
constexpr double kTeethBrightness = 0.8;
/// The teeth's colour is the redness that this share of the bright pixels in the opening are below,
constexpr double kTeethShare = 0.2;
/// and they show only when it is less than this share of the lips' redness: a pale lip is redder.
constexpr double kTeethRedness = 0.5;
/// A lip lit or pale in places can come near the teeth's colour, so they end at this share of the way from their
/// colour to the lips'.
constexpr double kTeethEdge = 1.0 / 3;
/// The lower lip reads as the dark of an open mouth below this share of the upper lip's green.
constexpr double kOpenMouth = 0.35;
/// Lips that meet lie less far apart than this, in pixels.
constexpr double kLeastGap = 1;
/// A pixel at least this opaque in the drawn opening lies in it.
constexpr int kInside = 128;
/// The teeth's edge is antialiased over this many pixels.
constexpr double kEdge = 3;

struct Tint {
    double red = 0;
    double green = 0;
    double redness() const { return (red - green) / (red + green + 1); }
};

Tint tintOf(Pixel pixel) {
    return {double(redOf(pixel)), double(greenOf(pixel))};
}

constexpr int kReach = 2;
constexpr int kSquare = (2 * kReach + 1) * (2 * kReach + 1);

/// The photo's sum over a small square.
Tint tintAround(const Bitmap& photo, Point centre) {
    Tint sum;
    for (int dy = -kReach; dy <= kReach; ++dy) {
        for (int dx = -kReach; dx <= kReach; ++dx) {
            const Tint tint = tintOf(photo.pixel(toInt(centre.x + 0.5) + dx, toInt(centre.y + 0.5) + dy));
            sum.red += tint.red;
            sum.green += tint.green;
        }
    }
    return sum;
}

}  // namespace

Bitmap photoTeeth(const FaceModel& model, const PixelRect& area) {
    Bitmap teeth(area.width, area.height);
    // Lips that meet in the middle show none: a pale lip beside their seam is lip. (The inner lip points cross.)
    if (teeth.empty() || model.point(kUpperLipSeam).y - model.point(kLowerLipSeam).y < kLeastGap) return {};
    // The lips, read half way through the upper one and nearer the outer edge of the lower one, where no tooth is.
    const auto lerp = [&](int from, int to, double share) {
        return model.point(from) + (model.point(to) - model.point(from)) * share;
    };
    const Tint upper = tintAround(model.photo, lerp(kUpperLipTop, kLowerLipSeam, 0.5));
    const Tint lower = tintAround(model.photo, lerp(kLowerLipBottom, kUpperLipSeam, 0.35));
    // The lower lip's place can lie in the dark of a mouth open wide. A lip can be pale where it is read, and teeth
    // are far less red than either.
    const bool open = lower.green < kOpenMouth * upper.green;
    const double lips = open ? upper.redness() : std::min(upper.redness(), lower.redness());
    const double leastGreen = kTeethBrightness * (open ? upper.green : std::min(lower.green, upper.green)) / kSquare;
    const auto tintAt = [&](int x, int y) { return tintOf(model.photo.pixel(area.x + x, area.y + y)); };

    // The teeth begin in the mouth opening.
    Bitmap opening(area.width, area.height);
    {
        Path path;
        path.moveTo(model.point(kMouthOpening.front()));
        for (const int vertex : kMouthOpening) path.lineTo(model.point(vertex));
        path.close();
        Canvas canvas(opening);
        canvas.state.transform = Matrix::translation(-area.x, -area.y);
        canvas.fill(path, Color{});
    }
    std::vector<double> shown;
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            const Tint tint = tintAt(x, y);
            if (alphaOf(opening.pixel(x, y)) > kInside && tint.green >= leastGreen) shown.push_back(tint.redness());
        }
    }
    if (shown.empty()) return {};
    const auto nth = shown.begin() + toInt(kTeethShare * (shown.size() - 1));
    std::ranges::nth_element(shown, nth);
    if (*nth >= kTeethRedness * lips) return {};
    const double edge = *nth + (lips - *nth) * kTeethEdge;
    const auto isTooth = [&](int x, int y) {
        const Tint tint = tintAt(x, y);
        return tint.green >= leastGreen && tint.redness() <= edge;
    };

    std::vector<int> pending;
    const std::span<Pixel> out = teeth.mutablePixels();
    const auto reach = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= area.width || y >= area.height) return;
        Pixel& pixel = out[size_t(y) * area.width + x];
        if (pixel != kTransparent || !isTooth(x, y)) return;
        pixel = kWhite;
        pending.push_back(y * area.width + x);
    };
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            if (alphaOf(opening.pixel(x, y)) > kInside) reach(x, y);
        }
    }
    while (!pending.empty()) {
        const int at = pending.back();
        pending.pop_back();
        const int x = at % area.width;
        const int y = at / area.width;
        reach(x - 1, y);
        reach(x + 1, y);
        reach(x, y - 1);
        reach(x, y + 1);
    }
    return blurred(teeth, {kEdge, kEdge});
}

Bitmap withPhotoTeethKept(Bitmap painted, const Bitmap& photo, const PixelRect& area, const Bitmap& teeth) {
    if (teeth.empty()) return painted;
    const std::span<Pixel> out = painted.mutablePixels();
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            const unsigned share = alphaOf(teeth.pixel(x, y));
            if (share == 0) continue;
            Pixel& pixel = out[size_t(y) * area.width + x];
            pixel = scalePixel(pixel, 255 - share) + scalePixel(photo.pixel(area.x + x, area.y + y), share);
        }
    }
    return painted;
}

}  // namespace vizlume
