#pragma once

#include <functional>
#include <vector>

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "tools/assetgen/Falloff.h"

namespace vizlume {

// All cosmetics are drawn for the image-left eye in face units: thousandths of the face's width, from the top of the
// nose bridge, y downwards. "Outward" is therefore toward negative x.

constexpr double kFaceWidth = 1000;

/// The part of the face that artwork may cover.
constexpr QRectF kEyeRegion(-520, -280, 520, 440);

/// A smooth curve through points; `t` runs from 0 at the first to 1 at the last.
class Curve {
public:
    explicit Curve(std::vector<QPointF> points) : _points(std::move(points)) {}

    QPointF at(double t) const;
    QPolygonF polyline() const;

private:
    std::vector<QPointF> _points;
};

/// The unit vector `degrees` above the outward direction.
QPointF heading(double degrees);

/// Fills a band along `course` whose width is given for each share of its length.
void drawBand(QPainter& painter, const QPolygonF& course, const std::function<double(double)>& width, double opacity);

/// One black hair from its root to its pointed tip.
void drawHair(QPainter& painter, const QPolygonF& course, double width, double opacity);

/// A picture of kEyeRegion, transparent but for what `draw` paints in face units.
QImage paintEyeRegion(const std::function<void(QPainter&)>& draw);

}  // namespace vizlume
