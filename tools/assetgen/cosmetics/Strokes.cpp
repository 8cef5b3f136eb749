#include "tools/assetgen/cosmetics/Strokes.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

namespace vizlume {

QPointF Curve::at(double t) const {
    const int last = static_cast<int>(_points.size()) - 1;
    const int span = std::clamp(static_cast<int>(t * last), 0, last - 1);
    const double s = t * last - span;
    const QPointF from = _points[span];
    const QPointF to = _points[span + 1];
    const QPointF chord = to - from;
    const QPointF leaving = span > 0 ? (to - _points[span - 1]) / 2 : chord;
    const QPointF arriving = span + 1 < last ? (_points[span + 2] - from) / 2 : chord;
    return from + s * (leaving + s * (3 * chord - 2 * leaving - arriving + s * (leaving + arriving - 2 * chord)));
}

QPolygonF Curve::polyline() const {
    constexpr int kSteps = 48;
    QPolygonF line;
    for (int i = 0; i <= kSteps; ++i) line << at(static_cast<double>(i) / kSteps);
    return line;
}

QPointF heading(double degrees) {
    return {-std::cos(qDegreesToRadians(degrees)), -std::sin(qDegreesToRadians(degrees))};
}

void drawBand(QPainter& painter, const QPolygonF& course, const std::function<double(double)>& width, double opacity) {
    const qsizetype last = course.size() - 1;
    QPolygonF outline;
    for (qsizetype i = 0; i <= last; ++i) {
        const QLineF along(course[std::max<qsizetype>(i - 1, 0)], course[std::min(i + 1, last)]);
        const QLineF across = along.normalVector().unitVector();
        const QPointF half = QPointF(across.dx(), across.dy()) * width(static_cast<double>(i) / last) / 2;
        outline.append(course[i] + half);
        outline.prepend(course[i] - half);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgbF(0, 0, 0, std::clamp(opacity, 0.0, 1.0)));
    painter.drawPolygon(outline, Qt::WindingFill);
}

void drawHair(QPainter& painter, const QPolygonF& course, double width, double opacity) {
    const auto taper = [&](double s) { return width * (0.55 + 0.45 * ramp(s, 0, 0.2)) * (1 - s * s); };
    drawBand(painter, course, taper, opacity);
}

QImage paintEyeRegion(const std::function<void(QPainter&)>& draw) {
    constexpr double kPixelsPerUnit = 2;
    QImage image((kEyeRegion.size() * kPixelsPerUnit).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(kPixelsPerUnit, kPixelsPerUnit);
    painter.translate(-kEyeRegion.topLeft());
    draw(painter);
    return image;
}

}  // namespace vizlume
