/*
 * Blends hair strands into a plane of per-pixel fibres, then lights that blend into a picture. The
 * constructor sizes the plane from the guides, grows each tress and draws its strands as they
 * arrive, each over the earlier ones without a depth test. addTo, cover and photograph only read
 * the result, the first and last through blurredMass, which smooths the pixels into a hull.
 */
#include "tools/assetgen/portraits/Hair.h"

namespace vizlume {
namespace {

Area areaOf(const std::vector<Tress>& tresses) {
    constexpr Vec kMargin = {26, 26};
    Vec low, high;
    for (const Tress& tress : tresses) {
        for (const Curve& guide : tress.guides) {
            for (const Vec point : guide.points()) {
                low = {std::min(low.x, point.x), std::min(low.y, point.y)};
                high = {std::max(high.x, point.x), std::max(high.y, point.y)};
            }
        }
    }
    return areaBetween(low - kMargin, high + kMargin);
}

double power32(double value) {
    return square(square(square(square(square(value)))));
}

}  // namespace

Hair::Hair(const Hairstyle& style, const std::vector<Tress>& tresses) : _fibres(areaOf(tresses)) {
    for (std::size_t i = 0; i < tresses.size(); ++i) {
        // Each tress has its own seed, so changing the hair count of one leaves the random draws
        // of the others alone.
        Dice dice(i + 3);
        growTress(style, tresses[i], dice, [this](const Strand& strand) { draw(strand); });
    }
}

void Hair::draw(const Strand& strand) {
    const std::vector<Strand::Knot>& knots = strand.knots;
    // The subtraction is unsigned, so a strand must have at least one knot; a single knot draws
    // nothing.
    const std::size_t last = knots.size() - 1;
    const auto tangentAt = [&](std::size_t i) {
        return unit(knots[std::min(i + 1, last)].place - knots[i > 0 ? i - 1 : 0].place) + Vec{0, 0, strand.tilt};
    };
    for (std::size_t i = 0; i < last; ++i) {
        const Strand::Knot &from = knots[i], &to = knots[i + 1];
        const Vec fromTangent = tangentAt(i), toTangent = tangentAt(i + 1);
        traceLine(_fibres.area(), from.place, to.place, [&](int x, int y, double t, double under) {
            const double hidden = under * mix(from.weight, to.weight, t);
            Fibres& fibres = _fibres(x, y);
            // Blending from zero is what multiplies every member by cover. Two strands at z = 10
            // that each hide 0.5 give z 5, then 7.5, and cover 0.5, then 0.75; 7.5 / 0.75 is 10
            // again.
            fibres = {mix(fibres.tangent, mix(fromTangent, toTangent, t), hidden),
                      mix(fibres.colour, from.colour, hidden), mix(fibres.z, mix(from.place.z, to.place.z, t), hidden),
                      mix(fibres.cover, 1.0, hidden)};
        });
    }
}

// Blurring z already multiplied by cover keeps empty pixels from pulling the depth toward 0,
// provided that the caller divides z by x afterwards.
Plane<Vec> Hair::blurredMass(double mm) const {
    return _fibres.mapped([](const Fibres& fibres) {
                      return Vec{fibres.cover, 0, fibres.z};
                  })
        .blurred(mm * kPixelsPerMm);
}

void Hair::addTo(Plane<float>& skyline) const {
    const Plane<Vec> mass = blurredMass(1.3);
    mass.area().each([&](int x, int y) {
        const double cover = mass(x, y).x, ground = skyline(x, y);
        // Leaves stray hairs out of the shadow and keeps the division below away from a cover near
        // 0.
        if (cover < 0.05) return;

        skyline(x, y) = float(mix(ground, std::max(ground, mass(x, y).z / cover), ramp(cover, 0.05, 0.8)));
    });
}

Plane<double> Hair::cover() const {
    return _fibres.mapped([](const Fibres& fibres) { return fibres.cover; });
}

void Hair::photograph(const Studio& studio, Plane<Colour>& picture) const {
    // The hull of the whole mass turns toward or away from the lamps; locks that lie below it get less light.
    const Plane<Vec> mass = blurredMass(4.5), locks = blurredMass(0.4);
    const Plane<double> hull = mass.mapped([](Vec blurred) { return blurred.z / blurred.x; });
    _fibres.area().each([&](int x, int y) {
        const Fibres& fibres = _fibres(x, y);
        if (fibres.cover < 1e-3) return;
        // Strands lie side by side rather than at random, and so a thick layer hides more than its blend says.
        const double opacity = mix(fibres.cover, 1.0, ramp(fibres.cover, 0.5, 0.95) * ramp(mass(x, y).x, 0.45, 0.8));
        const Vec tangent = unit(fibres.tangent);
        const Colour colour = fibres.colour / fibres.cover;
        const Vec normal = normalOf(hull.slope(x, y) * kPixelsPerMm);
        const double exposed = mix(0.3, 1.15, ramp(locks(x, y).z / locks(x, y).x - hull(x, y), -4, 2.5));
        Colour body = kWhite * 0.14, surfaceShine, innerShine;
        studio.eachLamp(x, y, [&](const Studio::Lamp& lamp, double share) {
            // A fibre mirrors light into a cone. The scales on it shift the white highlight toward the root, and the
            // broader one that has passed through the pigment toward the tip.
            const double lean = dot(tangent, lamp.halfway);
            // The light wraps around the hull: a normal square to the lamp still gets 0.5, and one
            // facing away gets nothing.
            const Colour light = lamp.power * (share * saturate(0.5 + 0.55 * dot(normal, lamp.toward)));
            body += light * (0.5 * (1 - square(dot(tangent, lamp.toward))));
            // The min keeps the base from going negative, which the squaring would turn into false
            // light. With the lean 0.2 off its peak this term is 0.96^64 = 0.07, while the broader
            // one below is still 0.972^32 = 0.40.
            surfaceShine += light * power32(square(1 - std::min(1.0, square(lean - 0.03))));
            innerShine += light * power32(1 - std::min(1.0, 0.7 * square(lean + 0.12)));
        });
        const Colour lit =
            colour * (body + innerShine * 1.6) +
            surfaceShine * (kWhite * 0.04 + mix(colour, kWhite * colour.y, 0.5) * 2) * square(fibres.cover);
        picture(x, y) = mix(picture(x, y), lit * mix(1.2, exposed, opacity), opacity);
    });
}

}  // namespace vizlume
