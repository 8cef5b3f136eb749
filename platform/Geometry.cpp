/*
 * Does the arithmetic of rectangles, bounding boxes and affine transforms. Empty rectangles are
 * ordinary values here: intersections that share no area return a default one, and unions skip
 * them. `Matrix::mapRect` sends the corners through `map` and gathers them in a `BoundingBox`.
 */
#include "platform/Geometry.h"

#include <algorithm>
#include <cstdint>

#include "platform/Numbers.h"

namespace vizlume {

PixelRect PixelRect::intersected(const PixelRect& other) const {
    using Wide = std::int64_t;
    // The far edges are added in 64 bits, since x + width may exceed an int: 2,000,000,000 +
    // 2,000,000,000 does. The result is no larger than either rectangle, so it fits again.
    const int left = std::max(x, other.x);
    const int top = std::max(y, other.y);
    const Wide across = std::min(Wide{x} + width, Wide{other.x} + other.width) - left;
    const Wide down = std::min(Wide{y} + height, Wide{other.y} + other.height) - top;
    if (across <= 0 || down <= 0) return {};
    return {left, top, static_cast<int>(across), static_cast<int>(down)};
}

Rect Rect::intersected(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    const Rect common{left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
    return common.empty() ? Rect{} : common;
}

Rect Rect::united(const Rect& other) const {
    // Without these two tests a default rectangle would stretch the union to the origin.
    if (empty()) return other;
    if (other.empty()) return *this;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

PixelRect Rect::pixels() const {
    if (empty()) return {};
    // The limit keeps the subtractions below within an int. As edges are rounded outward, x = 1.2
    // and width = 2.5 give left 1, right 4 and width 3.
    const auto limited = [](double value) { return std::clamp(toInt(value), -(1 << 24), 1 << 24); };
    const int left = limited(std::floor(x));
    const int top = limited(std::floor(y));
    return {left, top, limited(std::ceil(right())) - left, limited(std::ceil(bottom())) - top};
}

void BoundingBox::add(Point point) {
    if (!point.isFinite()) return;
    _low = {std::min(_low.x, point.x), std::min(_low.y, point.y)};
    _high = {std::max(_high.x, point.x), std::max(_high.y, point.y)};
}

Rect BoundingBox::rect() const {
    // Still true only if no point was added, because `add` sets both axes together. A single point
    // gives a rectangle of zero size, which counts as empty.
    if (_low.x > _high.x) return {};
    return {_low.x, _low.y, _high.x - _low.x, _high.y - _low.y};
}

Matrix Matrix::rotation(double radians) {
    const double cos = std::cos(radians);
    const double sin = std::sin(radians);
    return {cos, sin, -sin, cos, 0, 0};
}

Matrix Matrix::then(const Matrix& next) const {
    // This matrix's offset passes through `next` like any other point; swapping the two matrices
    // gives a different transform.
    const Point origin = next.map({tx, ty});
    return {next.a * a + next.c * b,
            next.b * a + next.d * b,
            next.a * c + next.c * d,
            next.b * c + next.d * d,
            origin.x,
            origin.y};
}

std::optional<Matrix> Matrix::inverted() const {
    const double det = a * d - b * c;
    // Turns away determinants that are zero, subnormal, infinite or NaN, such as that of a layer
    // scaled to 0.
    if (!std::isnormal(det) || !Point{tx, ty}.isFinite()) return std::nullopt;
    return Matrix{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Rect Matrix::mapRect(const Rect& rect) const {
    if (rect.empty()) return {};
    BoundingBox box;
    // After a turn any of the four corners may be the outermost, so all are mapped.
    for (const double x : {rect.x, rect.right()}) {
        for (const double y : {rect.y, rect.bottom()}) box.add(map({x, y}));
    }
    return box.rect();
}

}  // namespace vizlume
