#pragma once

#include <functional>

#include <QImage>

#include "platform/Color.h"
#include "platform/Geometry.h"

namespace vizlume {

/// The colour of one point, built up from translucent coats; transparent at first.
class Wash {
public:
    /// Lays a coat over all earlier ones. `opacity` is kept within 0 and 1.
    Wash& coat(Rgb colour, double opacity);
    /// The same, but only where there is colour already.
    Wash& tint(Rgb colour, double opacity);
    /// Keeps this share of all coats so far.
    Wash& fade(double remaining);
    /// Lays another wash over this one.
    Wash& under(const Wash& above);

    QColor colour() const;

private:
    // Premultiplied, from 0 to 1.
    double _red = 0;
    double _green = 0;
    double _blue = 0;
    double _alpha = 0;
};

/// Asks for the colour at the centre of every pixel, in fractions of the image's sides, from several threads at once.
QImage paintWashes(int width, int height, const std::function<Wash(Point)>& colourAt);

}  // namespace vizlume
