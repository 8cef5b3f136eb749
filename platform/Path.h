#pragma once

#include <vector>

#include "platform/Geometry.h"

namespace vizlume {

enum class FillRule { NonZero, EvenOdd };

/// A list of commands and the points that they consume: one for a move or a line, three for a cubic curve. A fill
/// closes every sub-path by itself.
class Path {
public:
    enum class Command { Move = 1, Line = 2, Cubic = 6, Close = 7 };

    /// `data` holds x, y of exactly the points that the commands consume.
    static Path fromLists(std::vector<Command> commands, const std::vector<double>& data);
    static Path rect(const Rect& rect);
    static Path roundRect(const Rect& rect, double radius);
    /// A negative radius counts as positive.
    static Path circle(Point centre, double radius);

    Path& moveTo(Point point);
    Path& lineTo(Point point);
    Path& cubicTo(Point control1, Point control2, Point end);
    Path& close();
    /// Appends the sub-paths of another path.
    Path& add(const Path& other);

    const std::vector<Command>& commands() const { return _commands; }
    const std::vector<Point>& points() const { return _points; }

    /// The box around the points, control points included.
    Rect bounds() const;
    bool contains(Point point, FillRule rule = FillRule::NonZero) const;

private:
    std::vector<Command> _commands;
    std::vector<Point> _points;
};

}  // namespace vizlume
