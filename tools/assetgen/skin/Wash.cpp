/*
 * Mixes a pixel's colour from translucent coats. Channels are premultiplied, so laying one wash
 * over another is one scaling and one addition, done in under. Alpha is divided out only in
 * colour, and for a moment in tint.
 */
#include "tools/assetgen/skin/Wash.h"

#include <algorithm>

#include "tools/assetgen/Images.h"

namespace vizlume {

Wash& Wash::coat(Rgb colour, double opacity) {
    Wash paint;
    paint._red = redOf(colour) / 255.0;
    paint._green = greenOf(colour) / 255.0;
    paint._blue = blueOf(colour) / 255.0;
    paint._alpha = 1;
    return under(paint.fade(opacity));
}

// Dividing by alpha makes the wash opaque, so the coat mixes with the colour alone, and fade
// brings the old alpha back. A red of 0.2 at alpha 0.5 is mixed as 0.4. An empty wash returns
// early, as it would divide by zero.
Wash& Wash::tint(Rgb colour, double opacity) {
    const double alpha = _alpha;
    if (alpha == 0) return *this;
    for (double* channel : {&_red, &_green, &_blue, &_alpha}) *channel /= alpha;
    return coat(colour, opacity).fade(alpha);
}

Wash& Wash::fade(double remaining) {
    for (double* channel : {&_red, &_green, &_blue, &_alpha}) *channel *= saturate(remaining);
    return *this;
}

Wash& Wash::under(const Wash& above) {
    fade(1 - above._alpha);
    _red += above._red;
    _green += above._green;
    _blue += above._blue;
    _alpha += above._alpha;
    return *this;
}

QColor Wash::colour() const {
    if (_alpha < 0.5 / 255) return Qt::transparent;
    const auto straight = [this](double channel) { return std::min(1.0, channel / _alpha); };
    return QColor::fromRgbF(straight(_red), straight(_green), straight(_blue), std::min(1.0, _alpha));
}

QImage paintWashes(int width, int height, const std::function<Wash(Point)>& colourAt) {
    return imageOf({width, height}, [&](int x, int y) {
        return colourAt({(x + 0.5) / width, (y + 0.5) / height}).colour().rgba();
    });
}

}  // namespace vizlume
