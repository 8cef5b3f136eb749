#pragma once

#include <span>

#include <QImage>
#include <QPolygonF>

namespace vizlume {

/// A brow in face units. Its centre line rises from the head, beside the nose, to the arch and falls to the tail.
struct BrowShape {
    const char* name;
    double headY;
    QPointF arch;
    QPointF tail;
    double roundness;  ///< 1 makes a corner of the arch, 2 a parabola
    double headWidth;
    double archWidth;
    double density;   ///< how many times over the hairs cover the brow
    double wildness;  ///< 0 for a groomed brow, 1 for long hairs that stray
    double powder;    ///< opacity of the soft shade under the hairs
};

std::span<const BrowShape> browShapes();

QPolygonF browOutline(const BrowShape& shape);

/// The brow in black over kEyeRegion.
QImage paintBrow(const BrowShape& shape);

}  // namespace vizlume
