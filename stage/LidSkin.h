#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "geometry/FaceVertices.h"
#include "platform/Bitmap.h"
#include "platform/Geometry.h"
#include "platform/TexturedMesh.h"

namespace vizlume {

/// Red, green and blue from 0 to 255.
struct Colour {
    double red = 0, green = 0, blue = 0;

    Colour& operator+=(const Colour& other);
    Colour operator/(double divisor) const { return {red / divisor, green / divisor, blue / divisor}; }
    /// With `alpha` from 0 to 1.
    Pixel pixel(double alpha) const;
};

Colour lerp(const Colour& a, const Colour& b, double share);

/// The mean colour of `reads` pixels spread evenly along the row through `place`, `halfWidth` to either side, over
/// white.
Colour meanAlongRow(const Bitmap& bitmap, Point place, double halfWidth, int reads);

/// The fine grain of a patch of skin in a photo: how much brighter each pixel is than those around it, in levels of
/// 255, and no more than a lid's skin has.
class SkinGrain {
public:
    SkinGrain() = default;
    /// Of `photo` within `area`.
    SkinGrain(const Bitmap& photo, const PixelRect& area);
    /// At the pixel nearest `place` on the photo; none outside the area.
    int at(Point place) const {
        const double x = place.x - _area.x + 0.5, y = place.y - _area.y + 0.5;
        if (!(x >= 0 && y >= 0 && x < _area.width && y < _area.height)) return 0;
        return _levels[size_t(y) * _area.width + size_t(x)];
    }

private:
    PixelRect _area;
    std::vector<std::int8_t> _levels;
};

/// The smooth skin's columns across a shut lid: one beyond its outer end, those of the lid, and one beyond its inner
/// end.
constexpr int kLidSkinColumns = kUnderBrowRow.size() + 2;

/// In a column of the lid: where the texture is drawn stretched, in the texture's pixels and as drawn, and how far the
/// smooth skin covers it.
struct LidCover {
    Point from, to, drawnFrom, drawnTo;
    double opacity = 0;
    double skinFrom = 0;  ///< the highest row of the texture that it shows
    /// Where on the photo the skin's fine grain is read for the column's top and bottom.
    Point grainFrom, grainTo;
};

/// The smooth skin laid over `covers`: what they cover on `texture`, smoothed along the rows over `reach` pixels to
/// either side, which is where streaks run across, and taken `towardsSkin` of the way to the colour `below` the eye.
/// It fades in and out down each column, and out towards the columns at either end. It has the fine `grain` of the
/// skin that the covers point to, which has not been stretched.
TexturedMesh smoothLidSkin(const Bitmap& texture, std::span<const LidCover, kLidSkinColumns> covers, double reach,
                           const Colour& below, double towardsSkin, const SkinGrain& grain);

}  // namespace vizlume
