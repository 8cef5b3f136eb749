/*
 * Works out which part of a bitmap matters and cuts it out. The icon path turns landmarks into
 * photo pixels, lays a square around the nose point and scales what the photo covers of it. The
 * clipping path scans one row and one column for content and crops to the result.
 */
#include "stage/TrimImage.h"

#include <algorithm>
#include <cmath>

#include "platform/Canvas.h"

namespace vizlume {
namespace {

struct Extent {
    int first;
    int length;
};

/// From the first to the last of `count` pixels that is not transparent; all of them when there is none.
template <class PixelAt>
Extent contentAlong(int count, PixelAt pixelAt) {
    int first = 0;
    while (first < count && pixelAt(first) == kTransparent) ++first;
    if (first == count) return {0, count};
    // The pixel at `first` has content, so the loop stops there at the latest and needs no bound.
    // With content at 1 and 3 of 5 pixels the result is {1, 3}.
    int last = count - 1;
    while (pixelAt(last) == kTransparent) --last;
    return {first, last - first + 1};
}

}  // namespace

Bitmap TrimImage::getIconFace(const Bitmap& bmd, double bmScale, const LandmarkRecord& xmldata) {
    const auto& points = xmldata.points;
    const Point nose = points[kLandmarkUpperNose];
    const double width = std::trunc((points[kLandmarkRightJawEnd].x - points[kLandmarkLeftJawEnd].x) / bmScale);
    const double height = std::trunc((points[kLandmarkChin].y - nose.y) * 2 / bmScale);
    const double size = std::max(width, height);
    // A size of 200 gives a margin of 20 and a side of 240, scaled by 110 / 240.
    const double margin = std::trunc(size * 0.1);
    const double side = size + 2 * margin;
    const Rect square{std::trunc(nose.x / bmScale - size / 2 - margin),
                      std::trunc(nose.y / bmScale - size / 2 - margin), side, side};

    Bitmap icon(LEN, LEN);
    if (square.empty()) return icon;
    // A damaged record may ask for any size: only what the photo has is cut out.
    const PixelRect covered = square.pixels().intersected(bmd.rect());
    // Keeps the face in place when the photo ends inside the square: with the square starting at x
    // = -30, the cut-out moves right by 30 photo pixels before scaling.
    const Matrix placement =
        Matrix::translation(covered.x - square.x, covered.y - square.y).then(Matrix::scaling(LEN / side, LEN / side));
    Canvas(icon).drawBitmap(bmd.cropped(covered), placement);
    return icon;
}

PixelRect TrimImage::contentOf(const Bitmap& src) {
    const Extent across = contentAlong(src.width(), [&](int x) { return src.pixel(x, src.height() / 2); });
    const Extent down = contentAlong(src.height(), [&](int y) { return src.pixel(src.width() / 2, y); });
    return {across.first, down.first, across.length, down.length};
}

Bitmap TrimImage::clipTransparency(const Bitmap& src) {
    return src.cropped(contentOf(src), kWhite);
}

}  // namespace vizlume
