#pragma once

#include <functional>

#include <QImage>

#include "tools/assetgen/Plane.h"

namespace vizlume {

/// Transparent, and ready for a QPainter.
QImage blankImage(QSize size);

/// Asks for the colour of every pixel, which is not premultiplied, from several threads at once.
QImage imageOf(QSize size, const std::function<QRgb(int x, int y)>& colourAt);

/// The alpha channel, from 0 to 1.
Plane<double> coverageOf(const QImage& image);

/// One colour, as opaque at each pixel as `coverage` times the colour's own alpha.
QImage tinted(const Plane<double>& coverage, QColor colour);

}  // namespace vizlume
