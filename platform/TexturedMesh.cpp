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
};

/// Always made from the upper end to the lower, so that both triangles at an edge compute the very same crossings.
class Edge {
public:
    Edge(Point upper, Point lower) : _upper(upper), _slope((lower.x - upper.x) / (lower.y - upper.y)) {}
    double crossing(double y) const { return _upper.x + (y - _upper.y) * _slope; }

private:
    Point _upper;
    double _slope;
};

/// The first pixel from `low` to `high` whose centre is not before `coordinate`.
int firstPixelFrom(double coordinate, int low, int high) {
    const double position = coordinate - 0.5;
    if (!(position > low)) return low;
    if (position >= high) return high;
    const int whole = static_cast<int>(position);
    return whole + (whole < position);
}

/// Slivers have steps beyond any float; what they sample is clamped to the texture anyway.
float limited(double value) {
    constexpr double kLimit = 1e6;
    return static_cast<float>(value > -kLimit ? std::min(value, kLimit) : -kLimit);
}

void appendSpans(std::array<Corner, 3> corners, const PixelRect& clip, int stride, std::vector<TextureSpan>& spans) {
    for (const Corner& corner : corners) {
        if (!corner.at.isFinite() || !corner.texel.isFinite()) return;
    }
    std::ranges::sort(corners, {}, [](const Corner& corner) { return corner.at.y; });
    const auto& [top, middle, bottom] = corners;

    const Point side1 = middle.at - top.at;
    const Point side2 = bottom.at - top.at;
    const double area = side1.x * side2.y - side1.y * side2.x;
    if (!std::isnormal(area)) return;
    const Point texels1 = middle.texel - top.texel;
    const Point texels2 = bottom.texel - top.texel;
    const Point perColumn = (texels1 * side2.y - texels2 * side1.y) / area;
    const Point perRow = (texels2 * side1.x - texels1 * side2.x) / area;

    const Edge whole(top.at, bottom.at);
    const Edge upper(top.at, middle.at);
    const Edge lower(middle.at, bottom.at);
    const int endRow = firstPixelFrom(bottom.at.y, clip.y, clip.bottom());
    for (int row = firstPixelFrom(top.at.y, clip.y, clip.bottom()); row < endRow; ++row) {
        const double y = row + 0.5;
        const int one = firstPixelFrom(whole.crossing(y), clip.x, clip.right());
        const int other = firstPixelFrom((y < middle.at.y ? upper : lower).crossing(y), clip.x, clip.right());
        if (one == other) continue;
        const int first = std::min(one, other);
        const Point texel = top.texel + perColumn * (first + 0.5 - top.at.x) + perRow * (y - top.at.y);
        spans.push_back({row * stride + first, std::abs(one - other), limited(texel.x), limited(texel.y),
                         limited(perColumn.x), limited(perColumn.y)});
    }
}

}  // namespace

void rasterise(Bitmap& target, const PixelRect& clip, const TexturedMesh& mesh, const Matrix& transform,
               double opacity) {
    const PixelRect area = clip.intersected(target.rect());
    const int alpha = std::min(toInt(mesh.opacity * opacity * 255 + 0.5), 255);
    if (area.empty() || mesh.texture.empty() || alpha <= 0) return;

    const Matrix toTexels{double(mesh.texture.width()), 0, 0, double(mesh.texture.height()), -0.5, -0.5};
    const auto corner = [&](size_t index) {
        const int vertex = mesh.indices[index];
        return Corner{transform.map(mesh.position(vertex)), toTexels.map(mesh.uv(vertex))};
    };
    Pixel* pixels = target.mutablePixels().data();
    std::vector<TextureSpan> spans;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        spans.clear();
        appendSpans({corner(i), corner(i + 1), corner(i + 2)}, area, target.width(), spans);
        blendTextureSpans(pixels, mesh.texture, spans, alpha);
    }
}

}  // namespace vizlume
