/*
 * Converts between images and planes of coverage, and makes images from a function of the pixel.
 * tinted() builds on imageOf(), whose callback must bear being called from several threads.
 */
#include "tools/assetgen/Images.h"

namespace vizlume {

QImage blankImage(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage imageOf(QSize size, const std::function<QRgb(int, int)>& colourAt) {
    QImage image(size, QImage::Format_ARGB32);
    QRgb* const pixels = reinterpret_cast<QRgb*>(image.bits());
    // Each thread writes its own pixels. Four bytes per pixel leave no padding, so the rows follow
    // each other directly.
    Area{0, 0, size.width(), size.height()}.each([&](int x, int y) { pixels[y * size.width() + x] = colourAt(x, y); });
    return image;
}

Plane<double> coverageOf(const QImage& image) {
    const QImage alpha = image.convertToFormat(QImage::Format_Alpha8);
    Plane<double> coverage({0, 0, image.width(), image.height()});
    // Rows of one-byte pixels are padded to four bytes, so each is looked up by its scan line.
    coverage.area().each([&](int x, int y) { coverage(x, y) = alpha.constScanLine(y)[x] / 255.0; });
    return coverage;
}

QImage tinted(const Plane<double>& coverage, QColor colour) {
    const Area area = coverage.area();
    const QRgb rgb = colour.rgb();
    const double opacity = colour.alphaF();
    return imageOf({area.width(), area.height()}, [&](int x, int y) {
        // The image starts at 0, 0 but the plane may not, hence the offset. Opacity 0.5 on
        // coverage 0.5 gives 0.25, stored as 64.
        const double alpha = saturate(opacity * coverage(area.left + x, area.top + y));
        return qRgba(qRed(rgb), qGreen(rgb), qBlue(rgb), qRound(255 * alpha));
    });
}

}  // namespace vizlume
