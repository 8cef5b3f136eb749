#pragma once

#include <span>

#include "tools/assetgen/portraits/Curve.h"
#include "tools/assetgen/portraits/Picture.h"

namespace vizlume {

/// A soft oval brush mark. Off the centre line it is made on both sides.
struct Mark {
    double x, y;
    double length, width;  ///< Radii along and across the mark.
    double tilt = 0;       ///< Degrees clockwise, on the image's right.
    double bend = 0;       ///< How far the mark has curved aside, clockwise, at `length` from its middle.
};

/// Raises a surface by `height` millimetres under a mark.
struct Relief {
    Mark mark;
    double height;
};

/// A glaze: multiplies the colour under a mark.
struct Tint {
    Mark mark;
    Colour filter;
};

/// A rod with round ends, for what overhangs or must have a true round section. It is made on both sides.
struct Rod {
    Vec from, to;
    double fromRadius, toRadius;
    double blend;  ///< The width of the fillet where it meets what is there already.
};

/// Something solid as the camera sees it: a relief with a colour and a finish at each pixel.
struct Surface {
    /// A smooth cushion through `points` that rolls away from the viewer at `outline`. Both give the right half only;
    /// the outline runs clockwise from the centre line back to it.
    Surface(const Curve& outline, std::span<const Vec> points);

    void sculpt(std::span<const Relief> reliefs);
    void sculpt(std::span<const Rod> rods);
    void glaze(std::span<const Tint> tints);
    void polish(const Mark& mark, double extraGloss);
    /// Darkens the surface beside something that keeps stray light from it. `nearby` is that thing's cover, blurred.
    void shelter(const Plane<double>& nearby, double strength);
    /// Paints one short hair that tapers to its tip. `weight` is its thickness in pixels at the root, at most about 1.
    void drawHair(const Curve& hair, Colour colour, double weight);

    Area area;
    Plane<double> cover{area};  ///< 0 to 1
    Plane<double> depth{area};  ///< z
    Plane<double> grain{area};  ///< Heights too fine to cast shadows.
    Plane<Colour> albedo{area};
    Plane<double> gloss{area};  ///< 1 for bare skin.
    Plane<double> glint{area};  ///< Mirror reflections on what is wet, added as they are.
};

}  // namespace vizlume
