/*
 * Builds a solid's depth, cover and finish as planes over one shared area, then edits them in
 * place. The constructor fixes the area and fills cover and depth from half an outline. Reliefs,
 * tints and polish pass through one stamping routine, which mirrors each mark and leaves the
 * caller to say what its strength changes. Rods start from the depth as it stands, so reliefs
 * sculpted earlier are blended into them and later ones lie on top.
 */
#include "tools/assetgen/portraits/Surface.h"

#include <QPainter>

#include "tools/assetgen/Images.h"
#include "tools/assetgen/portraits/Membrane.h"

namespace vizlume {
namespace {

Area areaAround(const Curve& halfOutline) {
    constexpr double kMargin = 24;  // Room for the cover to be blurred.
    const auto [top, bottom] = std::ranges::minmax(halfOutline.points(), {}, &Vec::y);
    // The outline gives the right half only, so its furthest x bounds both sides.
    const double reach = std::ranges::max(halfOutline.points(), {}, &Vec::x).x + kMargin;
    return areaBetween({-reach, top.y - kMargin}, {reach, bottom.y + kMargin});
}

Plane<double> silhouette(const Curve& halfOutline) {
    const Curve outline = halfOutline.resampled(200).withMirrorImage();
    QPolygonF polygon;
    for (const Vec point : outline.points()) polygon << QPointF(toPixels(point).x, toPixels(point).y);
    QImage mask = blankImage({kPictureWidth, kPictureHeight});
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPolygon(polygon);
    return coverageOf(mask);
}

/// Calls `apply(x, y, strength)` for the pixels under a mark.
template <class Apply>
void stamp(Area area, const Mark& mark, Apply apply) {
    constexpr double kReach = 3;
    const Vec along = heading(mark.tilt), across = heading(mark.tilt + 90);
    // The bend shifts the mark's middle line by bend * u * u, so at three lengths out it has moved
    // nine bends. With width 2 and bend 1, `wide` is (2 + 3) * 3 = 15.
    const double reach = mark.length * kReach, wide = (mark.width + std::abs(mark.bend) * kReach) * kReach;
    const Vec extent = {reach * std::abs(along.x) + wide * std::abs(across.x),
                        reach * std::abs(along.y) + wide * std::abs(across.y)};
    for (const double side : kSides) {
        // A mark on the centre line is its own mirror image; stamping it twice would double its
        // effect.
        if (mark.x == 0 && side < 0) continue;
        const Vec centre = {mark.x * side, mark.y};
        areaBetween(centre - extent, centre + extent).within(area).each([&](int x, int y) {
            const Vec offset = onSide(placeOf(x, y) - centre, side);
            const double u = dot(offset, along) / mark.length;
            const double spread = u * u + square((dot(offset, across) - mark.bend * u * u) / mark.width);
            // At three radii the strength is exp(-9), about 0.0001, so the cut leaves no visible
            // edge.
            if (spread < kReach * kReach) apply(x, y, std::exp(-spread));
        });
    }
}

// Negative inside the rod. Clamping `t` gives the round ends; `from` and `to` must differ, as the
// axis's squared length is the divisor.
double distanceTo(const Rod& rod, Vec place) {
    const Vec axis = rod.to - rod.from;
    const double t = saturate(dot(place - rod.from, axis) / dot(axis, axis));
    return length(place - rod.from - axis * t) - mix(rod.fromRadius, rod.toRadius, t);
}

}  // namespace

Surface::Surface(const Curve& outline, std::span<const Vec> points) : area(areaAround(outline)) {
    // What is interpolated is the square of the height above the rim, so that the root stands upright at the outline.
    const Membrane rim(outline.points());
    std::vector<Vec> squares = outline.resampled(int(outline.points().size()) * 3).points();
    // Pins the squared height to zero all along the outline.
    for (Vec& point : squares) point.z = 0;
    for (const Vec point : points) squares.push_back({point.x, point.y, square(point.z - rim.at(point))});
    const Plane<double> rimDepth = rim.over(area), squaredHeight = Membrane(squares).over(area);
    const Plane<double> mask = silhouette(outline);
    area.each([&](int x, int y) {
        cover(x, y) = mask(x, y);
        const double squared = squaredHeight(x, y);
        depth(x, y) = rimDepth(x, y) + std::sqrt((squared + std::hypot(squared, 20)) / 2);
    });
    cover = cover.blurred(0.22 * kPixelsPerMm);
}

void Surface::sculpt(std::span<const Relief> reliefs) {
    for (const Relief& relief : reliefs) {
        stamp(area, relief.mark, [&](int x, int y, double strength) { depth(x, y) += relief.height * strength; });
    }
}

void Surface::sculpt(std::span<const Rod> rods) {
    Vec extent, top = {0, 1000};
    for (const Rod& rod : rods) {
        const double reach = std::max(rod.fromRadius, rod.toRadius) + rod.blend * 1.5;
        for (const Vec end : {rod.from, rod.to}) {
            extent = {std::max(extent.x, end.x + reach), std::max(extent.y, end.y + reach)};
            top.y = std::min(top.y, end.y - reach);
        }
    }
    // Marches from above each pixel straight down to the blended shape. Each step is as long as
    // the gap to the nearest thing, so it does not jump through a rod. Nothing may stand more than
    // `kHighestRise` above the old depth.
    areaBetween({-extent.x, top.y}, extent).within(area).each([&](int x, int y) {
        constexpr double kHighestRise = 35;
        const double ground = depth(x, y);
        Vec place = placeOf(x, y) + Vec{0, 0, ground + kHighestRise};
        for (int step = 0; step < 60; ++step) {
            double gap = place.z - ground;
            for (const Rod& rod : rods) {
                double toRod = distanceTo(rod, place);
                // A rod lying wholly on the centre line has no separate twin to join.
                if (rod.from.x != 0 || rod.to.x != 0) toRod = softMin(toRod, distanceTo(rod, onSide(place, -1)), 2);
                gap = softMin(gap, toRod, rod.blend);
            }
            place.z -= gap;
            if (gap < 1e-3) break;
        }
        depth(x, y) = place.z;
    });
}

void Surface::glaze(std::span<const Tint> tints) {
    for (const Tint& tint : tints) {
        stamp(area, tint.mark,
              [&](int x, int y, double strength) { albedo(x, y) *= mix(kWhite, tint.filter, strength); });
    }
}

void Surface::polish(const Mark& mark, double extraGloss) {
    stamp(area, mark, [&](int x, int y, double strength) { gloss(x, y) *= 1 + extraGloss * strength; });
}

void Surface::shelter(const Plane<double>& nearby, double strength) {
    area.within(nearby.area()).each([&](int x, int y) {
        // Full shelter is reached once `nearby` is about 0.59; at 0.5 the share is 0.85 of
        // `strength`.
        const double hidden = strength * saturate(1.7 * nearby(x, y));
        albedo(x, y) *= mix(kWhite, {0.38, 0.31, 0.27}, hidden);
        gloss(x, y) *= 1 - hidden;
    });
}

void Surface::drawHair(const Curve& hair, Colour colour, double weight) {
    constexpr double kSteps = 6;
    // `kSteps` is a double, so `step / kSteps` keeps its fraction.
    for (int step = 0; step < kSteps; ++step) {
        traceLine(area, hair.at(step / kSteps), hair.at((step + 1) / kSteps),
                  [&](int x, int y, double t, double under) {
                      // The taper leaves the full weight at the root, 0.775 of it halfway and 0.1
                      // at the tip.
                      const double hidden = saturate(under * weight * (1 - 0.9 * square((step + t) / kSteps)));
                      albedo(x, y) = mix(albedo(x, y), colour, hidden);
                      gloss(x, y) *= 1 - 0.8 * hidden;
                      glint(x, y) *= 1 - hidden;
                  });
    }
}

}  // namespace vizlume
