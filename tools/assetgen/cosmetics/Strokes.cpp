/*
 * Turns curves into tapered bands and gives all artwork one canvas in face units. A Curve is
 * sampled to a polyline, drawBand widens that into a filled outline, and drawHair is a band that
 * narrows to nothing. paintEyeRegion sets up the transform under which the callers' drawing runs.
 */
#include "tools/assetgen/cosmetics/Strokes.h"

#include <algorithm>
#include <cmath>

#include <QtMath>

#include "tools/assetgen/Images.h"
#include "tools/assetgen/Splines.h"

namespace vizlume {

QPointF Curve::at(double t) const {
    return catmullRom(_points, t, straightOn<QPointF>);
}

QPolygonF Curve::polyline() const {
    constexpr int kSteps = 48;
    QPolygonF line;
    for (int i = 0; i <= kSteps; ++i) line << at(static_cast<double>(i) / kSteps);
    return line;
}

QPointF heading(double degrees) {
    // Both signs are negative because outward is -x and up is -y: 0 degrees gives (-1, 0), 90
    // gives (0, -1).
    return {-std::cos(qDegreesToRadians(degrees)), -std::sin(qDegreesToRadians(degrees))};
}

// The course needs at least two points. Shares count points, not distance, so uneven spacing
// shifts the width along the band. The painter keeps the changed pen and brush.
void drawBand(QPainter& painter, const QPolygonF& course, const std::function<double(double)>& width, double opacity) {
    const qsizetype last = course.size() - 1;
    QPolygonF outline;
    for (qsizetype i = 0; i <= last; ++i) {
        // The direction at a point runs between its neighbours; at the ends, the point itself
        // stands in for the missing one.
        const QLineF along(course[std::max<qsizetype>(i - 1, 0)], course[std::min(i + 1, last)]);
        const QLineF across = along.normalVector().unitVector();
        const QPointF half = QPointF(across.dx(), across.dy()) * width(static_cast<double>(i) / last) / 2;
        outline.append(course[i] + half);
        // One side grows at the back and the other at the front, so the points already form a
        // closed loop.
        outline.prepend(course[i] - half);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgbF(0, 0, 0, saturate(opacity)));
    painter.drawPolygon(outline, Qt::WindingFill);
}

void drawHair(QPainter& painter, const QPolygonF& course, double width, double opacity) {
    const auto taper = [&](double s) { return width * (0.55 + 0.45 * ramp(s, 0, 0.2)) * (1 - s * s); };
    drawBand(painter, course, taper, opacity);
}

QImage paintEyeRegion(const std::function<void(QPainter&)>& draw) {
    constexpr double kPixelsPerUnit = 2;
    QImage image = blankImage((kEyeRegion.size() * kPixelsPerUnit).toSize());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Scaling comes first so that the shift is in face units: (-520, -280) lands on pixel (0, 0)
    // and (0, 160) on (1040, 880).
    painter.scale(kPixelsPerUnit, kPixelsPerUnit);
    painter.translate(-kEyeRegion.topLeft());
    draw(painter);
    return image;
}

}  // namespace vizlume
