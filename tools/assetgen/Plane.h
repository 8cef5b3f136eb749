#pragma once

#include <vector>

#include "tools/assetgen/Falloff.h"
#include "tools/assetgen/Parallel.h"
#include "tools/assetgen/Vec.h"

namespace vizlume {

/// A rectangle of pixels, without its right and bottom edge.
struct Area {
    int left = 0, top = 0, right = 0, bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    Area within(Area other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }

    /// Calls `visit(x, y)` for each pixel. The rows of a tall area are shared among the cores.
    template <class Visit>
    void each(Visit visit) const {
        constexpr int kMostRowsForOneCore = 200;
        const auto row = [&](int index) {
            for (int x = left; x < right; ++x) visit(x, top + index);
        };
        if (height() > kMostRowsForOneCore) return parallelFor(height(), row);
        for (int index = 0; index < height(); ++index) row(index);
    }
};

/// Owns one value for each pixel of an area, row by row. Pixels keep the coordinates that they have in the area.
template <class T>
class Plane {
public:
    explicit Plane(Area area = {}, T value = {})
        : _area(area), _values(static_cast<std::size_t>(area.width()) * area.height(), value) {}

    Area area() const { return _area; }
    T& operator()(int x, int y) { return _values[indexOf(x, y)]; }
    const T& operator()(int x, int y) const { return _values[indexOf(x, y)]; }

    /// Beyond the area, the value on its edge.
    const T& nearest(int x, int y) const {
        return (*this)(std::clamp(x, _area.left, _area.right - 1), std::clamp(y, _area.top, _area.bottom - 1));
    }

    /// The plane of `function(value)`.
    template <class Function>
    auto mapped(Function function) const {
        Plane<std::invoke_result_t<Function, const T&>> result(_area);
        _area.each([&](int x, int y) { result(x, y) = function((*this)(x, y)); });
        return result;
    }

    /// Close to a Gaussian blur of that deviation in pixels: an exponential filter, run both ways and twice over.
    Plane blurred(double deviation) const {
        if (deviation == 0) return *this;
        const double variance = square(deviation) / 2;
        const double keep = 1 + (1 - std::sqrt(1 + 2 * variance)) / variance;
        Plane result = *this;
        const std::ptrdiff_t width = _area.width();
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

    /// For a plane of heights: how much it rises from pixel to pixel along x and y.
    Vec slope(int x, int y) const {
        return Vec{nearest(x + 1, y) - nearest(x - 1, y), nearest(x, y + 1) - nearest(x, y - 1)} / 2;
    }

private:
    std::size_t indexOf(int x, int y) const {
        return static_cast<std::size_t>(y - _area.top) * _area.width() + (x - _area.left);
    }

    Area _area;
    std::vector<T> _values;
};

}  // namespace vizlume
