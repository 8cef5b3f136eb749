#pragma once

#include <cmath>
#include <optional>

#include "platform/Numbers.h"

namespace vizlume {

// x grows to the right and y downwards, so a positive angle turns clockwise on the screen.

struct Point {
    double x = 0;
    double y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    Point operator/(double divisor) const { return {x / divisor, y / divisor}; }
    bool operator==(const Point&) const = default;
    double length() const { return std::hypot(x, y); }
    bool isFinite() const { return std::isfinite(x) && std::isfinite(y); }
};

/// Cuts both coordinates toward zero.
constexpr Point whole(Point point) {
    return {whole(point.x), whole(point.y)};
}

/// Positive when `b` points clockwise of `a`; twice the area of the triangle that the two span.
constexpr double cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}

/// A rectangle of whole pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    PixelRect intersected(const PixelRect& other) const;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool operator==(const Rect&) const = default;
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return !(width > 0 && height > 0); }
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    Rect expanded(double dx, double dy) const { return {x - dx, y - dy, width + 2 * dx, height + 2 * dy}; }
    Rect intersected(const Rect& other) const;
    /// An empty rectangle adds nothing.
    Rect united(const Rect& other) const;
    /// Every pixel that the rectangle touches, within ±2^24 of the origin.
    PixelRect pixels() const;
};

/// Gathers the box around points. Those that are not finite are left out.
class BoundingBox {
public:
    void add(Point point);
    Rect rect() const;

private:
    Point _low{INFINITY, INFINITY};
    Point _high{-INFINITY, -INFINITY};
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static Matrix rotation(double radians);

    bool operator==(const Matrix&) const = default;
    /// This transform followed by `next`.
    Matrix then(const Matrix& next) const;
    std::optional<Matrix> inverted() const;
    Point map(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The box around the mapped corners.
    Rect mapRect(const Rect& rect) const;
    /// By how much lengths grow, on average.
    double scale() const { return std::sqrt(std::abs(a * d - b * c)); }
};

}  // namespace vizlume
