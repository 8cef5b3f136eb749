#include "tools/assetgen/items/Relief.h"

#include <map>
#include <stdexcept>

#include <QtMath>

#include "tools/assetgen/Dice.h"
#include "tools/assetgen/Images.h"
#include "tools/assetgen/Noise.h"
#include "tools/assetgen/items/Studio.h"

namespace vizlume {
namespace {

struct Surface {
    Colour colour;
    Vec normal;
};

using Grain = void (*)(Surface&, QPointF facePoint);

struct Material {
    double diffuse;    ///< Share of the colour that scatters.
    double mirror;     ///< Share of the colour that tints a reflection, as in a metal.
    double coat;       ///< Strength of the colourless reflection; 1 is polished plastic.
    double roughness;  ///< Radians by which the edges of reflected lamps spread.
    Grain grain = nullptr;
};

void tortoiseshell(Surface& surface, QPointF point) {
    const QPointF slanted(point.x() + 0.6 * point.y(), point.y() * 1.3);
    const double blotch = noise(slanted / 5.5) + 0.45 * noise(slanted / 2.1);
    surface.colour = surface.colour * (0.08 + ramp(blotch, -0.5, 1.3));
}

void fibres(Surface& surface, QPointF point) {
    surface.colour = surface.colour * (1 + 0.10 * noise(point * 1.1) + 0.05 * noise(point / 5));
}

/// Every small square is a flake that lies at its own tilt.
void flakes(Surface& surface, QPointF point) {
    const auto cell = [](double value) { return static_cast<std::uint32_t>(qFloor(value * 1.4)); };
    Dice dice(std::uint64_t{cell(point.x())} << 32 | cell(point.y()));
    surface.normal = unit(surface.normal + Vec{dice.bell(0.22), dice.bell(0.22)});
}

const std::map<QString, Material> kMaterials = {
    {"plastic", {1, 0, 0.9, 0.10}},
    {"tortoiseshell", {1, 0, 0.7, 0.10, tortoiseshell}},
    {"glass", {1, 0, 0.5, 0.07}},
    {"metal", {0.14, 0.95, 1.5, 0.2}},
    {"gem", {0.55, 0.45, 1.6, 0.05}},
    {"glitter", {0.6, 0.3, 0.7, 0.15, flakes}},
    {"satin", {0.85, 0.12, 0.22, 0.55}},
    {"felt", {1, 0, 0.07, 0.9, fibres}},
    {"matte", {1, 0, 0, 1}},
};

/// One axis of a squared distance transform: the least of value + distance squared, up to `reach` steps away.
Plane<double> eroded(const Plane<double>& squares, QPoint step, int reach) {
    Plane<double> result = squares;
    squares.area().each([&](int x, int y) {
        double& least = result(x, y);
        for (int distance = 1; distance <= reach && square(distance) < least; ++distance) {
            for (const QPoint away : {step * distance, step * -distance}) {
                least = std::min(least, squares.nearest(x + away.x(), y + away.y()) + square(distance));
            }
        }
    });
    return result;
}

/// Heights in pixels: a quarter circle of radius `bevel` rises from the outline to a flat top.
Plane<double> heightsOf(const Plane<double>& coverage, double bevel) {
    // A partly covered pixel lies as deep inside as it is covered, which keeps the outline's place between the pixels.
    Plane<double> squaredDepths = coverage.mapped([bevel](double share) { return square(share < 1 ? share : bevel); });
    for (const QPoint step : {QPoint(1, 0), QPoint(0, 1)}) squaredDepths = eroded(squaredDepths, step, qCeil(bevel));

    const auto quarterCircle = [bevel](double squaredDepth) {
        return std::sqrt(std::max(0.0, 2 * bevel * std::sqrt(squaredDepth) - squaredDepth));
    };
    return squaredDepths.mapped(quarterCircle).blurred(std::max(1.4, bevel / 5));
}

constexpr double kGamma = 2.2;

Colour toLinear(const QColor& colour) {
    return {std::pow(colour.redF(), kGamma), std::pow(colour.greenF(), kGamma), std::pow(colour.blueF(), kGamma)};
}

/// A reflection is as bright on a clear part as on a solid one, and so makes it more opaque.
QColor shade(const Material& material, const Surface& surface, double opacity, bool isClear) {
    const Vec normal = surface.normal;
    const double light = mirroredLight(normal, material.roughness);
    const double reflection = light * material.coat * (0.028 + 0.2 * std::pow(1 - normal.z, 3.0));
    const Colour body = surface.colour * (material.diffuse * scatteredLight(normal) + material.mirror * light);

    const double veil = isClear ? std::min(1.0, reflection * 1.2) : 0;
    const double alpha = std::lerp(opacity, 1.0, veil);
    const auto channel = [&](double scattered) {
        const double own = std::pow(std::min(1.0, scattered + (isClear ? 0 : reflection)), 1 / kGamma);
        return std::min(1.0, std::lerp(own * opacity, 1.0, veil) / alpha);
    };
    return QColor::fromRgbF(channel(body.x), channel(body.y), channel(body.z), alpha);
}

}  // namespace

QImage relief(const Part& part) {
    const auto found = kMaterials.find(part.classes.front());
    if (found == kMaterials.end()) throw std::runtime_error("no material " + part.classes.front().toStdString());
    const Material& material = found->second;

    const QImage image = part.flat.image.convertToFormat(QImage::Format_ARGB32);
    const Plane<double> heights = heightsOf(coverageOf(image), part.number("bevel") * kOversampling);
    const double steepness = part.number("steepness", 1);
    const bool isClear = part.is("glass");
    return imageOf(image.size(), [&](int x, int y) {
        const QColor flat = image.pixelColor(x, y);
        if (flat.alpha() == 0) return flat.rgba();
        const QPointF point = part.flat.toFace(QPointF(x, y));
        Surface surface{toLinear(flat), normalOf(heights.slope(x, y) * steepness + part.dome.slopeAt(point))};
        if (material.grain) material.grain(surface, point);
        return shade(material, surface, flat.alphaF(), isClear).rgba();
    });
}

}  // namespace vizlume
