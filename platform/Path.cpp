/*
 * Builds outlines as two lists that grow together: commands, and the points that they consume in
 * order. The ready-made shapes go through the same steps that a caller can chain, and a circle is
 * a rounded rectangle without straight sides. The hit test leaves the fill rule to Qt.
 */
#include "platform/Path.h"

#include <algorithm>

#include "platform/qt/Conversions.h"

namespace vizlume {
namespace {

/// How far along its tangents the control points of a quarter circle lie, in radii.
constexpr double kArcHandle = 0.5522847498307936;

}  // namespace

Path Path::fromLists(std::vector<Command> commands, const std::vector<double>& data) {
    Path path;
    path._commands = std::move(commands);
    // Each step reads two numbers, so the count must be even: 10, 20, 30, 40 gives (10, 20) and
    // (30, 40).
    for (size_t i = 0; i < data.size(); i += 2) path._points.push_back({data[i], data[i + 1]});
    return path;
}

Path Path::rect(const Rect& r) {
    Path path;
    path.moveTo({r.x, r.y}).lineTo({r.right(), r.y}).lineTo({r.right(), r.bottom()}).lineTo({r.x, r.bottom()}).close();
    return path;
}

Path Path::roundRect(const Rect& r, double radius) {
    // Half the shorter side is the largest radius that fits: 100 x 40 with a radius of 30 gets 20.
    radius = std::min({radius, r.width / 2, r.height / 2});
    Path path;
    // `in` and `out` are the directions of travel before and after the corner. At corner (0, 0)
    // with radius 10, in (0, -1) and out (1, 0), the arc runs from (0, 10) to (10, 0).
    const auto turn = [&](Point corner, Point in, Point out) {
        const Point start = corner - in * radius;
        const Point end = corner + out * radius;
        // The first corner opens the sub-path; the others draw the straight side that leads to
        // their arc.
        path._points.empty() ? path.moveTo(start) : path.lineTo(start);
        path.cubicTo(start + in * (radius * kArcHandle), end - out * (radius * kArcHandle), end);
    };
    turn({r.x, r.y}, {0, -1}, {1, 0});
    turn({r.right(), r.y}, {1, 0}, {0, 1});
    turn({r.right(), r.bottom()}, {0, 1}, {-1, 0});
    turn({r.x, r.bottom()}, {-1, 0}, {0, -1});
    path.close();
    return path;
}

Path Path::circle(Point centre, double radius) {
    radius = std::abs(radius);
    return roundRect(Rect{centre.x, centre.y}.expanded(radius, radius), radius);
}

Path& Path::moveTo(Point point) {
    _commands.push_back(Command::Move);
    _points.push_back(point);
    return *this;
}

Path& Path::lineTo(Point point) {
    _commands.push_back(Command::Line);
    _points.push_back(point);
    return *this;
}

Path& Path::cubicTo(Point control1, Point control2, Point end) {
    _commands.push_back(Command::Cubic);
    _points.insert(_points.end(), {control1, control2, end});
    return *this;
}

Path& Path::close() {
    _commands.push_back(Command::Close);
    return *this;
}

Path& Path::add(const Path& other) {
    _commands.insert(_commands.end(), other._commands.begin(), other._commands.end());
    _points.insert(_points.end(), other._points.begin(), other._points.end());
    return *this;
}

Rect Path::bounds() const {
    BoundingBox box;
    for (const Point point : _points) box.add(point);
    return box.rect();
}

bool Path::contains(Point point, FillRule rule) const {
    // The box test spares most far points the conversion to a Qt path. It loses no point inside,
    // since a cubic curve stays within the hull of its control points.
    return bounds().contains(point) && toQt(*this, rule).contains(toQt(point));
}

}  // namespace vizlume
