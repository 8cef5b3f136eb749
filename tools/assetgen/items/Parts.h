#pragma once

#include <string>
#include <vector>

#include <QImage>
#include <QLineF>
#include <QMap>
#include <QStringList>

#include "tools/assetgen/Vec.h"

namespace vizlume {

/// Accessories are drawn in face units: the origin is the top of the nose bridge, and this is the face's width.
constexpr double kFaceWidth = 202;
/// Pixels to a face unit while an accessory is rendered.
constexpr double kOversampling = 4;

/// Pixels and their place: `origin` is the top-left corner, in pixels from the nose bridge.
struct Patch {
    QImage image;
    QPoint origin;

    QRect area() const { return {origin, image.size()}; }
    QPointF toFace(QPointF pixel) const { return (pixel + origin) / kOversampling; }
    QPointF fromFace(QPointF point) const { return point * kOversampling - origin; }
    /// The smallest part that holds all that is not transparent, and `margin` pixels around it.
    Patch trimmed(int margin) const;
};

/// The large curve of a part's surface, which is that of an ellipsoid; flat without radii.
struct Dome {
    QPointF centre;
    QSizeF radii;
    bool mirrored = false;

    Vec slopeAt(QPointF point) const;
};

/// One piece of one material. assets/items/README.md explains the classes and attributes.
struct Part {
    Patch flat;  ///< The shape in its own colours, unlit, with room around it for blur and shadow.
    QStringList classes;
    QMap<QString, QString> attributes;
    Dome dome;
    std::vector<QLineF> combs;  ///< In face units.

    bool is(const char* name) const { return classes.contains(name); }
    /// The attribute "data-" + name.
    double number(const QString& name, double fallback = 0) const;
    std::vector<double> numbers(const QString& name) const;
};

/// The parts of an SVG drawing, back to front. Throws if it cannot be read.
std::vector<Part> partsOf(const std::string& svg);

}  // namespace vizlume
