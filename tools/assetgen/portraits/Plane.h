#pragma once

#include <vector>

#include "tools/assetgen/Generator.h"
#include "tools/assetgen/portraits/Maths.h"

namespace vizlume::portrait {

/// The face view shows a face 540 pixels wide with the brows a third of the way down 1080 x 1920. The picture is that
/// view of a 135 mm face, pixel for pixel, with a small margin.
constexpr int kPictureWidth = 1120;
constexpr int kPictureHeight = 1980;
constexpr double kPixelsPerMm = 4;
constexpr double kPixel = 1 / kPixelsPerMm;
constexpr Vec kOriginPixel = {kPictureWidth / 2, 750};

/// Nobody is symmetric or sits quite straight: how far the drawing at a place is shifted off its mirror-true plan.
inline Vec askew(Vec place) {
    const double face = ramp(place.y, -30, 70), body = ramp(place.y, 105, 230);
    return {0.7 * face * (1 - body) - 4 * body, place.x * (0.006 - 0.02 * face * (1 - body) + 0.035 * body)};
}

inline Vec placeOf(int x, int y) {
    const Vec seen = (Vec{x + 0.5, y + 0.5} - kOriginPixel) * kPixel;
    return seen - askew(seen);
}

inline Vec toPixels(Vec place) {
    return (place + askew(place + askew(place))) * kPixelsPerMm + kOriginPixel;
}

/// Pixels of the picture, without the right and bottom edge. By default all of them.
struct Area {
    int left = 0, top = 0, right = kPictureWidth, bottom = kPictureHeight;

    /// The part of the picture between two corners in millimetres.
    static Area between(Vec topLeft, Vec bottomRight) {
        const Vec a = toPixels(topLeft), b = toPixels({bottomRight.x, topLeft.y});
        const Vec c = toPixels({topLeft.x, bottomRight.y}), d = toPixels(bottomRight);
        return Area{int(std::min(a.x, c.x)), int(std::min(a.y, b.y)), int(std::max(b.x, d.x)) + 1,
                    int(std::max(c.y, d.y)) + 1}
            .within({});
    }
    Area within(Area other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }

    /// Calls `visit(x, y)` for each pixel; large areas are shared among the cores.
    template <class Visit>
    void each(Visit visit) const {
        const auto row = [&](int index) {
            for (int x = left; x < right; ++x) visit(x, top + index);
        };
        if (bottom - top > 200) return parallelFor(bottom - top, row);
        for (int index = 0; index < bottom - top; ++index) row(index);
    }
};

/// One value for each pixel of an area, addressed in pixels of the whole picture.
template <class T>
class Plane {
public:
    explicit Plane(Area area = {}, T value = {})
        : _area(area), _values(std::size_t(area.right - area.left) * (area.bottom - area.top), value) {}

    Area area() const { return _area; }
    T& operator()(int x, int y) { return _values[indexOf(x, y)]; }
    const T& operator()(int x, int y) const { return _values[indexOf(x, y)]; }
    const T& nearest(int x, int y) const {
        return (*this)(std::clamp(x, _area.left, _area.right - 1), std::clamp(y, _area.top, _area.bottom - 1));
    }

    /// Close to a Gaussian blur of deviation `mm`: an exponential filter, run both ways and twice over.
    Plane blurred(double mm) const {
        const double variance = square(mm * kPixelsPerMm) / 2;
        const double keep = 1 + (1 - std::sqrt(1 + 2 * variance)) / variance;
        Plane result = *this;
        const std::ptrdiff_t width = _area.right - _area.left;
        T* const first = result._values.data();
        T* const end = first + _values.size();
        for (int pass = 0; pass < 2; ++pass) {
            for (T* row = first; row < end; row += width) {
                for (T* value = row + 1; value < row + width; ++value) *value = mix(*value, value[-1], keep);
                for (T* value = row + width - 1; value > row; --value) value[-1] = mix(value[-1], *value, keep);
            }
            for (T* value = first + width; value < end; ++value) *value = mix(*value, value[-width], keep);
            for (T* value = end - 1; value >= first + width; --value) value[-width] = mix(value[-width], *value, keep);
        }
        return result;
    }

    /// For a plane of heights: how much it rises per millimetre along x and y.
    Vec slope(int x, int y) const {
        return Vec{nearest(x + 1, y) - nearest(x - 1, y), nearest(x, y + 1) - nearest(x, y - 1)} * (kPixelsPerMm / 2);
    }

private:
    std::size_t indexOf(int x, int y) const {
        return std::size_t(y - _area.top) * (_area.right - _area.left) + (x - _area.left);
    }

    Area _area;
    std::vector<T> _values;
};

inline Vec normalOf(Vec slope) {
    return unit({-slope.x, -slope.y, 1});
}

/// Calls `plot(x, y, t, cover)` for the pixels under a line one pixel wide; `t` runs from 0 at `from` to 1 at `to`.
template <class Plot>
void traceLine(Area area, Vec from, Vec to, Plot plot) {
    Vec a = toPixels(from) - Vec{0.5, 0.5}, b = toPixels(to) - Vec{0.5, 0.5};
    const bool steep = std::abs(b.y - a.y) > std::abs(b.x - a.x);
    if (steep) {
        std::swap(a.x, a.y);
        std::swap(b.x, b.y);
    }
    for (int major = int(std::ceil(std::min(a.x, b.x))); major < std::max(a.x, b.x); ++major) {
        const double t = (major - a.x) / (b.x - a.x), exact = mix(a.y, b.y, t);
        const int below = int(std::floor(exact));
        for (const int minor : {below, below + 1}) {
            const int x = steep ? minor : major, y = steep ? major : minor;
            if (area.contains(x, y)) plot(x, y, t, 1 - std::abs(exact - minor));
        }
    }
}

}  // namespace vizlume::portrait
