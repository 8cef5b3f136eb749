#include "tools/assetgen/portraits/Hair.h"

namespace vizlume::portrait {
namespace {

/// The course through a tress at `across`: 0 is its first guide, 1 its last.
Curve courseThrough(const Tress& tress, double across) {
    std::vector<Vec> points;
    for (std::size_t i = 0; i < tress.guides.front().points().size(); ++i) {
        std::vector<Vec> rung;
        for (const Curve& guide : tress.guides) rung.push_back(guide.points()[i]);
        points.push_back(Curve(rung).at(across));
    }
    return Curve(points);
}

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
    return Area::between(low - kMargin, high + kMargin);
}

double power32(double value) {
    return square(square(square(square(square(value)))));
}

}  // namespace

Hair::Hair(const Hairstyle& style, const std::vector<Tress>& tresses) : _fibres(areaOf(tresses)) {
    for (std::size_t i = 0; i < tresses.size(); ++i) {
        Dice dice(i + 3);
        for (int lock = 0; lock < tresses[i].locks; ++lock)
            drawLock(style, tresses[i], (lock + 1.0) / tresses[i].locks, dice);
    }
}

void Hair::drawLock(const Hairstyle& style, const Tress& tress, double layer, Dice& dice) {
    const double across = dice.uniform();
    const Curve course = courseThrough(tress, across);
    const double start = dice.uniform(0, tress.rootSpread);
    const double end = std::min(1.0, start + tress.length * dice.uniform(0.75, 1));
    const int steps = 7 + int(50 * (end - start) * tress.length), seed = int(dice.uniform(0, 1e6));

    std::vector<Vec> spine, sideways;
    std::vector<double> travelled;
    for (int i = 0; i <= steps; ++i) {
        const double t = mix(start, end, double(i) / steps);
        const Vec place = course.at(t), along = course.at(t + 0.01) - place;
        travelled.push_back(i == 0 ? 0 : travelled.back() + length(along) * 100 * (end - start) / steps);
        sideways.push_back(unit({-along.y, along.x}));
        // Neighbouring locks sway together; those on top stray further, and all the more toward their ends.
        const double sway = noise(across * 7, t * 6, 50), stray = noise(travelled.back() / 45, 0, seed);
        const double freedom = tress.unrest * mix(0.35, 1.0, double(i) / steps);
        const double lift = 5 * (layer - 0.7) + 2.2 * noise(across * 11, t * 3.5, 51) +
                            tress.unrest * 0.5 * noise(travelled.back() / 30, 9, seed);
        const double phase =
            2 * kPi * (place.y / 88 + 0.55 * noise(across * 3.5, place.x < 0 ? 0 : 5, 53) + 0.07 * noise(0, 0, seed));
        const Vec wave =
            (sideways.back() * std::sin(phase) + Vec{0, 0, std::cos(phase)}) * (tress.wave * ramp(-10, 130, place.y));
        spine.push_back(place + wave + sideways.back() * (freedom * (0.6 * sway + stray * layer)) + Vec{0, 0, lift});
    }

    const double blond = 0.3 + 0.25 * noise(across * 13, 0, 52) + dice.bell(0.17);
    const double lockTilt = dice.bell(0.06), lockShade = dice.bell(0.2), lockSlip = dice.bell(1);
    const double fromHairline = length(course.at(start) - course.front());
    const double density = tress.weight * ramp(-0.15 * tress.edgeFade - 1e-6, tress.edgeFade, across);
    for (int hair = 0; hair < tress.hairsPerLock; ++hair) {
        const double offset = dice.bell(0.5), frizz = 0.3 + 3 * std::pow(dice.uniform(), 9);
        const int last = steps - int(dice.uniform() * steps * 0.16);
        const double slip = lockSlip + dice.uniform(-1.2, 1.2), hairBlond = blond + dice.bell(0.2);
        const double shade =
            tress.shade * mix(0.55, 1.1, layer) * std::exp(lockShade + dice.bell(0.42) - 0.5 * square(offset));
        const double weight = density * dice.uniform(0.55, 1) / (0.9 + 0.35 * frizz),
                     root = tress.rootFade * dice.uniform(-0.2, 0.8);
        std::vector<Knot> strand;
        for (int i = 0; i <= last; ++i) {
            const double taper = 1 - 0.35 * square(double(i) / steps);
            const double aside = tress.lockWidth * offset * taper + frizz * noise(travelled[i] / 16, hair, seed + 1);
            const Vec along = {sideways[i].y, -sideways[i].x};
            const double sunBleached = 0.45 * ramp(20, 260, travelled[i]);
            const double grown = i == 0 ? 0.05 : ramp(root, root + tress.rootFade + 1, fromHairline + travelled[i]);
            strand.push_back(
                {spine[i] + sideways[i] * aside + along * slip - Vec{0, 0, square(offset) * tress.lockWidth * 0.5},
                 mix(style.dark, style.light, saturate(hairBlond + sunBleached)) * shade,
                 weight * grown * saturate((last - i) / (0.14 * last + 1))});
        }
        drawStrand(strand, lockTilt + dice.bell(0.08));
    }
}

void Hair::drawStrand(const std::vector<Knot>& strand, double tilt) {
    const std::size_t last = strand.size() - 1;
    const auto tangentAt = [&](std::size_t i) {
        return unit(strand[std::min(i + 1, last)].place - strand[i > 0 ? i - 1 : 0].place) + Vec{0, 0, tilt};
    };
    for (std::size_t i = 0; i < last; ++i) {
        const Knot &from = strand[i], &to = strand[i + 1];
        const Vec fromTangent = tangentAt(i), toTangent = tangentAt(i + 1);
        traceLine(_fibres.area(), from.place, to.place, [&](int x, int y, double t, double under) {
            const double hidden = under * mix(from.weight, to.weight, t);
            Fibres& fibres = _fibres(x, y);
            fibres = {mix(fibres.tangent, mix(fromTangent, toTangent, t), hidden),
                      mix(fibres.colour, from.colour, hidden), mix(fibres.z, mix(from.place.z, to.place.z, t), hidden),
                      mix(fibres.cover, 1.0, hidden)};
        });
    }
}

Plane<Vec> Hair::blurredMass(double mm) const {
    Plane<Vec> mass(_fibres.area());
    mass.area().each([&](int x, int y) { mass(x, y) = {_fibres(x, y).cover, 0, _fibres(x, y).z}; });
    return mass.blurred(mm);
}

void Hair::addTo(Plane<float>& skyline) const {
    const Plane<Vec> mass = blurredMass(1.3);
    mass.area().each([&](int x, int y) {
        const double cover = mass(x, y).x, ground = skyline(x, y);
        if (cover > 0.05)
            skyline(x, y) = float(mix(ground, std::max(ground, mass(x, y).z / cover), ramp(0.05, 0.8, cover)));
    });
}

Plane<double> Hair::cover() const {
    Plane<double> cover(_fibres.area());
    cover.area().each([&](int x, int y) { cover(x, y) = _fibres(x, y).cover; });
    return cover;
}

void Hair::photograph(const Studio& studio, Plane<Colour>& picture) const {
    const Plane<Vec> mass = blurredMass(4.5);
    const auto hull = [&mass](int x, int y) { return mass.nearest(x, y).z / mass.nearest(x, y).x; };
    _fibres.area().each([&](int x, int y) {
        const Fibres& fibres = _fibres(x, y);
        if (fibres.cover < 1e-3) return;
        // Strands lie side by side rather than at random, and so a thick layer hides more than its blend says.
        const double opacity = mix(fibres.cover, 1.0, ramp(0.5, 0.95, fibres.cover) * ramp(0.45, 0.8, mass(x, y).x));
        const Vec tangent = unit(fibres.tangent);
        const Colour colour = fibres.colour / fibres.cover;
        const Vec normal =
            normalOf(Vec{hull(x + 1, y) - hull(x - 1, y), hull(x, y + 1) - hull(x, y - 1)} * (kPixelsPerMm / 2));
        const double exposed = mix(0.3, 1.15, ramp(-4, 2.5, fibres.z / fibres.cover - hull(x, y)));
        Colour body = kWhite * 0.14, surfaceShine, innerShine;
        studio.eachLamp(x, y, [&](const Studio::Lamp& lamp, double share) {
            // A fibre mirrors light into a cone. The scales on it shift the white highlight toward the root, and the
            // broader one that has passed through the pigment toward the tip.
            const double lean = dot(tangent, lamp.halfway);
            const Colour light = lamp.power * (share * saturate(0.45 + 0.6 * dot(normal, lamp.toward)));
            body += light * (0.5 * (1 - square(dot(tangent, lamp.toward))));
            surfaceShine += light * power32(square(1 - std::min(1.0, square(lean - 0.04))));
            innerShine += light * power32(1 - std::min(1.0, 0.7 * square(lean + 0.12)));
        });
        const Colour lit =
            colour * (body + innerShine * 1.6) +
            surfaceShine * (kWhite * 0.035 + mix(colour, kWhite * colour.y, 0.5) * 2) * square(fibres.cover);
        picture(x, y) = mix(picture(x, y), lit * mix(1.2, exposed, opacity), opacity);
    });
}

}  // namespace vizlume::portrait
