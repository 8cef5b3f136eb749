/*
 * Turns face vertices into boxes and outlines for the recipes, fills spots with gradients, and
 * hands out drawings that are already cleared, so a recipe that returns early leaves its layer
 * blank.
 */
#include "stage/makeup/Easel.h"

#include "geometry/DrawPath.h"
#include "platform/Assets.h"
#include "platform/Strings.h"

namespace vizlume {
namespace {

Drawing& emptied(Layer& layer) {
    layer.drawing().clear();
    return layer.drawing();
}

}  // namespace

PixelRect Easel::boxAcross(int left, int top, int bottom) const {
    return {toInt(x(left)), toInt(y(top)), toInt(x(mirror(left)) - x(left)), toInt(y(bottom) - y(top))};
}

Path Easel::outline(std::string_view type) const {
    return DrawPath::getPath(model.rest.positions, type);
}

Drawing& Easel::wipe(Skin layer) const {
    return emptied(skin.layer(layer));
}

Drawing& Easel::wipeMask(Skin layer) const {
    return emptied(skin.mask(layer));
}

PixelRect Easel::shownArea(Skin layer, double margin) const {
    // Cutting to the photo comes last, so a margin at the photo's border cannot push the area
    // outside it.
    return skin.mask(layer).localBounds().expanded(margin, margin).pixels().intersected(model.photo.rect());
}

void paintSpot(Drawing& layer, const Spot& spot, Rgb color, std::initializer_list<OpacityStop> stops,
               Gradient::Kind kind) {
    // Width, height and angle shape only the gradient; the radius alone bounds the disc that is
    // filled.
    Gradient gradient{kind, spot.centre, spot.width, spot.height, spot.angle, {}};
    for (const OpacityStop& stop : stops) gradient.stops.push_back({stop.position, {color, stop.opacity}});
    layer.fill(Path::circle(spot.centre, spot.radius), std::move(gradient));
}

Bitmap loadCosmetic(std::string_view name) {
    return loadBitmap(concat("cosmetics/", name, ".png"));
}

}  // namespace vizlume
