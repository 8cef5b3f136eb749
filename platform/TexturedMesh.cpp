/*
 * Cuts textured triangles into horizontal runs of pixels and hands these to the span blender. For
 * each triangle in turn, the soft sides that begin in it are blended first as narrow fringes, then
 * the triangle itself goes over them, one span per row. Rows and columns follow the same rule,
 * that a pixel counts by its centre, and the end of a run is exclusive. Everything is bounded by
 * an area inside the target, on which the pixel indices rely.
 */
#include "platform/TexturedMesh.h"

#include <algorithm>
#include <array>

#include "platform/Numbers.h"
#include "platform/TextureSpans.h"

namespace vizlume {
namespace {

struct Corner {
    Point at;     ///< target pixels
    Point texel;  ///< texture pixels, whole at their centres

    bool isFinite() const { return at.isFinite() && texel.isFinite(); }
};

/// Always made from the upper end to the lower, so that both triangles at an edge compute the very same crossings.
class Edge {
public:
    // A horizontal edge divides by zero here, but its slope is never used: appendSpans takes the
    // upper edge only for rows above the middle corner, and stops before the bottom one.
    Edge(Point upper, Point lower) : _upper(upper), _slope((lower.x - upper.x) / (lower.y - upper.y)) {}
    double crossing(double y) const { return _upper.x + (y - _upper.y) * _slope; }

private:
    Point _upper;
    double _slope;
};

/// The first pixel from `low` to `high` whose centre is not before `coordinate`.
int firstPixelFrom(double coordinate, int low, int high) {
    const double position = coordinate - 0.5;
    // Written as a negation so that NaN also ends at `low`. Both bounds are tested before the
    // cast, which could not hold a huge value. A coordinate of 2.5 gives pixel 2, and 2.6 gives
    // position 2.1 and so pixel 3.
    if (!(position > low)) return low;
    if (position >= high) return high;
    const int whole = static_cast<int>(position);
    return whole + (whole < position);
}

/// The pixels of `clip` whose centres lie in the box around the transformed rectangle.
PixelRect pixelsWithin(const PixelRect& rect, const Matrix& transform, const PixelRect& clip) {
    const Rect box = transform.mapRect({double(rect.x), double(rect.y), double(rect.width), double(rect.height)});
    const int left = firstPixelFrom(box.x, clip.x, clip.right());
    const int top = firstPixelFrom(box.y, clip.y, clip.bottom());
    // With `left` and `top` as lower bounds, a box outside the clip gives a size of zero instead
    // of a negative one.
    return {left, top, firstPixelFrom(box.right(), left, clip.right()) - left,
            firstPixelFrom(box.bottom(), top, clip.bottom()) - top};
}

/// Slivers have steps beyond any float; what they sample is clamped to the texture anyway.
float limited(double value) {
    constexpr double kLimit = 1e6;
    // NaN fails the comparison and becomes the lower limit.
    return static_cast<float>(value > -kLimit ? std::min(value, kLimit) : -kLimit);
}

void appendSpans(std::array<Corner, 3> corners, const PixelRect& clip, int stride, std::vector<TextureSpan>& spans) {
    if (!std::ranges::all_of(corners, &Corner::isFinite)) return;
    // Sorted by height, the corners leave one long edge from top to bottom opposite two short ones
    // that meet at the middle. Each row's run lies between the long edge and one of the short
    // ones.
    std::ranges::sort(corners, {}, [](const Corner& corner) { return corner.at.y; });
    const auto& [top, middle, bottom] = corners;

    const Point side1 = middle.at - top.at;
    const Point side2 = bottom.at - top.at;
    const double area = side1.x * side2.y - side1.y * side2.x;
    // Refuses zero, subnormal, infinite and NaN areas, by which the steps below could not be
    // divided.
    if (!std::isnormal(area)) return;
    const Point texels1 = middle.texel - top.texel;
    const Point texels2 = bottom.texel - top.texel;
    // The texel moves by the same step everywhere in the triangle. With sides (4, 0) and (0, 4)
    // the area is 16; if they span texels (8, 0) and (0, 8), a column adds (2, 0) and a row (0,
    // 2). The sign of the area, which depends on the facing, cancels out.
    const Point perColumn = (texels1 * side2.y - texels2 * side1.y) / area;
    const Point perRow = (texels2 * side1.x - texels1 * side2.x) / area;

    const Edge whole(top.at, bottom.at);
    const Edge upper(top.at, middle.at);
    const Edge lower(middle.at, bottom.at);
    const int endRow = firstPixelFrom(bottom.at.y, clip.y, clip.bottom());
    for (int row = firstPixelFrom(top.at.y, clip.y, clip.bottom()); row < endRow; ++row) {
        const double y = row + 0.5;
        // The middle corner may be on either side of the long edge, so either crossing can be the
        // left one.
        const int one = firstPixelFrom(whole.crossing(y), clip.x, clip.right());
        const int other = firstPixelFrom((y < middle.at.y ? upper : lower).crossing(y), clip.x, clip.right());
        if (one == other) continue;
        const int first = std::min(one, other);
        const Point texel = top.texel + perColumn * (first + 0.5 - top.at.x) + perRow * (y - top.at.y);
        spans.push_back({row * stride + first, std::abs(one - other), limited(texel.x), limited(texel.y),
                         limited(perColumn.x), limited(perColumn.y)});
    }
}

/// A smooth line in the texture's colours along a side. Its triangle is drawn next and hides the inner half.
void blendFringe(Bitmap& target, const PixelRect& clip, const Texture& texture, Corner from, Corner to, int alpha) {
    if (!from.isFinite() || !to.isFinite()) return;
    // Stepping along the longer axis leaves no gaps in the line. For a steep side x and y change
    // roles, in the clip too.
    const bool steep = std::abs(to.at.y - from.at.y) > std::abs(to.at.x - from.at.x);
    const auto along = steep ? &Point::y : &Point::x;
    const auto across = steep ? &Point::x : &Point::y;
    const PixelRect area = steep ? PixelRect{clip.y, clip.x, clip.height, clip.width} : clip;
    // Makes the divisor below positive. A side without length has no steps, so it never divides by
    // zero.
    if (to.at.*along < from.at.*along) std::swap(from, to);

    Pixel* pixels = target.mutablePixels().data();
    const int endStep = firstPixelFrom(to.at.*along, area.x, area.right());
    for (int step = firstPixelFrom(from.at.*along, area.x, area.right()); step < endStep; ++step) {
        const double share = (step + 0.5 - from.at.*along) / (to.at.*along - from.at.*along);
        const double line = std::lerp(from.at.*across, to.at.*across, share);
        const Point texel = from.texel + (to.texel - from.texel) * share;
        const int end = firstPixelFrom(line + 1, area.y, area.bottom());
        for (int beside = firstPixelFrom(line - 1, area.y, area.bottom()); beside < end; ++beside) {
            const int pixel = steep ? step * target.width() + beside : beside * target.width() + step;
            const TextureSpan span{pixel, 1, limited(texel.x), limited(texel.y), 0, 0};
            // Opacity falls from full on the line to nothing one pixel away. For a line at 10.2,
            // pixel 9 with its centre at 9.5 gets 0.3 of alpha, and pixel 10 gets 0.7.
            blendTextureSpans(pixels, texture, {&span, 1}, toInt(alpha * (1 - std::abs(beside + 0.5 - line))));
        }
    }
}

}  // namespace

void rasterise(Bitmap& target, const PixelRect& clip, const TexturedMesh& mesh, const Matrix& transform,
               double opacity) {
    const Texture texture{mesh.texture, mesh.frame.value_or(mesh.texture.rect()).intersected(mesh.texture.rect())};
    PixelRect area = clip.intersected(target.rect());
    if (mesh.frame) area = pixelsWithin(*mesh.frame, transform, area);
    const int alpha = std::min(toInt(mesh.opacity * opacity * 255 + 0.5), 255);
    if (area.empty() || texture.window.empty() || alpha <= 0) return;

    // Moves whole numbers from the texels' corners to their centres: in a texture 4 wide, u =
    // 0.125 becomes 0.
    const Matrix toTexels{double(mesh.texture.width()), 0, 0, double(mesh.texture.height()), -0.5, -0.5};
    const auto corner = [&](int index) {
        const int vertex = mesh.indices[index];
        return Corner{transform.map(mesh.position(vertex)), toTexels.map(mesh.uv(vertex))};
    };
    Pixel* pixels = target.mutablePixels().data();
    std::vector<TextureSpan> spans;
    auto soft = mesh.softSides.begin();
    for (int i = 0; i + 2 < std::ssize(mesh.indices); i += 3) {
        // One pass over the sides suffices only because they ascend. The side that begins at place
        // 5 belongs to the triangle at 3 and ends at 3 + 6 % 3, its first corner.
        for (; soft != mesh.softSides.end() && *soft < i + 3; ++soft) {
            blendFringe(target, area, texture, corner(*soft), corner(i + (*soft + 1) % 3), alpha);
        }
        spans.clear();
        appendSpans({corner(i), corner(i + 1), corner(i + 2)}, area, target.width(), spans);
        blendTextureSpans(pixels, texture, spans, alpha);
    }
}

}  // namespace vizlume
