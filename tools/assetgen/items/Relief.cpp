#include "tools/assetgen/items/Relief.h"

#include <map>
#include <stdexcept>

#include "tools/assetgen/items/Noise.h"
#include "tools/assetgen/items/Plane.h"
#include "tools/assetgen/items/Studio.h"

namespace vizlume {
namespace {

/// The colour is in linear light.
struct Surface {
    QVector3D colour;
    QVector3D normal;
};

using Grain = void (*)(Surface&, QPointF facePoint);

struct Material {
    float diffuse;     ///< Share of the colour that scatters.
    float mirror;      ///< Share of the colour that tints a reflection, as in a metal.
    float coat;        ///< Strength of the colourless reflection; 1 is polished plastic.
    double roughness;  ///< Radians by which the edges of reflected lamps spread.
    Grain grain = nullptr;
};

void tortoiseshell(Surface& surface, QPointF point) {
    const QPointF slanted(point.x() + 0.6 * point.y(), point.y() * 1.3);
    const double blotch = noise(slanted / 5.5) + 0.45 * noise(slanted / 2.1);
    surface.colour *= static_cast<float>(0.08 + ramp(blotch, -0.5, 1.3));
}

void fibres(Surface& surface, QPointF point) {
    surface.colour *= static_cast<float>(1 + 0.10 * noise(point * 1.1) + 0.05 * noise(point / 5));
}

void flakes(Surface& surface, QPointF point) {
    Dice dice = cellDice(point * 1.4);
    const auto tilt = [&dice] { return static_cast<float>(dice.bell(0.22)); };
    surface.normal = (surface.normal + QVector3D{tilt(), tilt(), 0}).normalized();
}

const std::map<QString, Material> kMaterials = {
    {"plastic", {1, 0, 0.9f, 0.10}},
    {"tortoiseshell", {1, 0, 0.7f, 0.10, tortoiseshell}},
    {"glass", {1, 0, 0.5f, 0.07}},
    {"metal", {0.14f, 0.95f, 1.5f, 0.2}},
    {"gem", {0.55f, 0.45f, 1.6f, 0.05}},
    {"glitter", {0.6f, 0.3f, 0.7f, 0.15, flakes}},
    {"satin", {0.85f, 0.12f, 0.22f, 0.55}},
    {"felt", {1, 0, 0.07f, 0.9, fibres}},
    {"matte", {1, 0, 0, 1}},
};

/// Heights in pixels: a quarter circle of radius `bevel` rises from the outline to a flat top.
Plane heightsOf(const Plane& coverage, double bevel) {
    const auto quarterCircle = [bevel](float depth) { return std::sqrt(std::max(0.0, depth * (2 * bevel - depth))); };
    return coverage.depthInside(bevel).mapped(quarterCircle).blurred(std::max(1.0, bevel / 5));
}

constexpr float kGamma = 2.2f;

QVector3D toLinear(const QColor& colour) {
    return {std::pow(colour.redF(), kGamma), std::pow(colour.greenF(), kGamma), std::pow(colour.blueF(), kGamma)};
}

/// A reflection is as bright on a clear part as on a solid one, and so makes it more opaque.
QColor shade(const Material& material, const Surface& surface, float opacity, bool isClear) {
    const QVector3D normal = surface.normal;
    const float light = mirroredLight(normal, material.roughness);
    const float reflection = light * material.coat * (0.028f + 0.2f * std::pow(1 - normal.z(), 3.f));
    const QVector3D body = surface.colour * (material.diffuse * scatteredLight(normal) + material.mirror * light);

    const float veil = isClear ? std::min(1.f, reflection * 1.2f) : 0;
    const float alpha = std::lerp(opacity, 1.f, veil);
    const auto channel = [&](int i) {
        const float own = std::pow(std::min(1.f, body[i] + (isClear ? 0 : reflection)), 1 / kGamma);
        return std::min(1.f, std::lerp(own * opacity, 1.f, veil) / alpha);
    };
    return QColor::fromRgbF(channel(0), channel(1), channel(2), alpha);
}

}  // namespace

QImage relief(const Part& part) {
    const auto found = kMaterials.find(part.classes.front());
    if (found == kMaterials.end()) throw std::runtime_error("no material " + part.classes.front().toStdString());
    const Material& material = found->second;

    QImage image = part.flat.image.convertToFormat(QImage::Format_ARGB32);
    const Plane heights = heightsOf(Plane(image), part.number("bevel") * kOversampling);
    const double steepness = part.number("steepness", 1);
    const bool isClear = part.is("glass");
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor flat = image.pixelColor(x, y);
            if (flat.alpha() == 0) continue;
            const QPointF point = part.flat.toFace(QPointF(x, y));
            const QPointF rise(heights.at(x + 1, y) - heights.at(x - 1, y),
                               heights.at(x, y + 1) - heights.at(x, y - 1));
            const QPointF slope = rise / 2 * steepness + part.dome.slopeAt(point);
            Surface surface{toLinear(flat), normalOf(slope)};
            if (material.grain) material.grain(surface, point);
            image.setPixelColor(x, y, shade(material, surface, flat.alphaF(), isClear));
        }
    }
    return image;
}

}  // namespace vizlume
