/*
 * Paints the parts of a drawing, back to front, into one picture just large enough for all of
 * them. Each part is first finished in its material, then its shadows are laid down, then the part
 * itself; the composition modes decide which pixels each step may touch.
 */
#include "tools/assetgen/items/Accessory.h"

#include <QPainter>

#include "tools/assetgen/Images.h"
#include "tools/assetgen/items/Hair.h"
#include "tools/assetgen/items/Relief.h"

namespace vizlume {
namespace {

/// Warm, because a grey shadow looks dirty on skin.
constexpr QRgb kShadowColour = qRgb(28, 12, 8);

QImage finished(const Part& part) {
    if (part.is("hair")) return hair(part);
    if (part.is("paint")) return part.flat.image;
    if (!part.is("airbrush")) return relief(part);
    // The fill decides the colour, and the stroke only when there is no fill attribute.
    const QColor colour(part.attributes.value("fill", part.attributes.value("stroke")));
    return tinted(coverageOf(part.flat.image).blurred(part.number("soft") * kOversampling), colour);
}

/// `shadow` is the distance from the surface below in face units, then the opacity.
void drawShadow(QPainter& painter, const Patch& caster, const std::vector<double>& shadow) {
    if (shadow.empty()) return;
    // For "2 0.4" the distance is 8 pixels: the shadow moves by (2, 8) after rounding, is blurred
    // by 4.8 and has opacity 0.4.
    const double distance = shadow.at(0) * kOversampling;
    QColor colour(kShadowColour);
    colour.setAlphaF(static_cast<float>(shadow.at(1)));
    painter.drawImage(caster.origin + QPointF(0.2 * distance, distance).toPoint(),
                      tinted(coverageOf(caster.image).blurred(0.6 * distance), colour));
}

}  // namespace

Patch renderAccessory(const std::string& svg) {
    const std::vector<Part> parts = partsOf(svg);
    QRect area;
    for (const Part& part : parts) area |= part.flat.area();
    Patch picture{blankImage(area.size()), area.topLeft()};

    QPainter painter(&picture.image);
    painter.translate(-picture.origin);
    for (const Part& part : parts) {
        const Patch patch{finished(part), part.flat.origin};
        // This shadow falls only on what is already painted, and leaves transparent pixels
        // transparent.
        painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        drawShadow(painter, patch, part.numbers("shadow"));
        // This one goes beneath everything painted so far, so it shows where the picture is still
        // see-through.
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
        drawShadow(painter, patch, part.numbers("skin-shadow"));
        painter.setCompositionMode(part.is("hole")     ? QPainter::CompositionMode_DestinationOut
                                   : part.is("inside") ? QPainter::CompositionMode_SourceAtop
                                                       : QPainter::CompositionMode_SourceOver);
        painter.drawImage(patch.origin, patch.image);
    }
    painter.end();
    return picture.trimmed(0);
}

}  // namespace vizlume
