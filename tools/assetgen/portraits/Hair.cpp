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

double power32(double value) {
    return square(square(square(square(square(value)))));
}

}  // namespace

Hair::Hair(const Hairstyle& style, const std::vector<Tress>& tresses) {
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
        const double freedom = tress.unrest * mix(0.25, 1.0, double(i) / steps);
        const double lift = 3 * (layer - 1) + 2.2 * noise(across * 11, t * 3.5, 51) +
                            tress.unrest * 0.5 * noise(travelled.back() / 30, 9, seed);
        spine.push_back(place + sideways.back() * (freedom * (0.6 * sway + stray * layer)) + Vec{0, 0, lift});
    }

    const double blond = saturate(0.35 + 0.3 * noise(across * 13, 0, 52) + dice.bell(0.2));
    const double lockTilt = dice.bell(0.05);
    for (int hair = 0; hair < tress.hairsPerLock; ++hair) {
        const double offset = dice.bell(0.5), frizz = 0.25 + 2.5 * std::pow(dice.uniform(), 10);
        const int first = start > 0 && steps > 12 ? int(dice.uniform(0, 2)) : 0;
        const int last = steps - int(square(dice.uniform()) * steps * 0.25);
        const double slip = dice.uniform(-1.2, 1.2);
        std::vector<Vec> path;
        for (int i = first; i <= last; ++i) {
            const double taper = 1 - 0.65 * square(double(i) / steps);
            const double aside = tress.lockWidth * offset * taper + frizz * noise(travelled[i] / 16, hair, seed + 1);
            const Vec along = {sideways[i].y, -sideways[i].x};
            path.push_back(spine[i] + sideways[i] * aside + along * slip -
                           Vec{0, 0, square(offset) * tress.lockWidth * 0.5});
        }
        const Colour colour = mix(style.dark, style.light, saturate(blond + dice.bell(0.2)));
        const double shade = tress.shade * mix(0.6, 1.0, layer) * std::exp(dice.bell(0.3));
        const double weight = tress.weight * dice.uniform(0.45, 0.95);
        drawStrand(path, colour * shade, weight, lockTilt + dice.bell(0.07));
    }
}

void Hair::drawStrand(const std::vector<Vec>& path, Colour colour, double weight, double tilt) {
    const std::size_t last = path.size() - 1;
    const auto tangentAt = [&](std::size_t i) {
        return unit(path[std::min(i + 1, last)] - path[i > 0 ? i - 1 : 0]) + Vec{0, 0, tilt};
    };
    for (std::size_t i = 0; i < last; ++i) {
        const Vec fromTangent = tangentAt(i), toTangent = tangentAt(i + 1);
        traceLine(_fibres.area(), path[i], path[i + 1], [&](int x, int y, double t, double under) {
            const double hidden = under * weight * saturate(i + t + 0.15) * saturate((last - i - t) / (0.25 * last));
            Fibres& fibres = _fibres(x, y);
            fibres = {mix(fibres.tangent, mix(fromTangent, toTangent, t), hidden), mix(fibres.colour, colour, hidden),
                      mix(fibres.z, mix(path[i].z, path[i + 1].z, t), hidden), mix(fibres.cover, 1.0, hidden)};
        });
    }
}

void Hair::addTo(Plane<float>& skyline) const {
    Plane<Vec> mass;  // cover and z
    mass.area().each([&](int x, int y) { mass(x, y) = {_fibres(x, y).cover, 0, _fibres(x, y).z}; });
    mass = mass.blurred(0.5);
    mass.area().each([&](int x, int y) {
        const double cover = mass(x, y).x, ground = skyline(x, y);
        if (cover > 0.1)
            skyline(x, y) = float(mix(ground, std::max(ground, mass(x, y).z / cover), ramp(0.3, 0.9, cover)));
    });
}

void Hair::photograph(const Studio& studio, Plane<Colour>& picture) const {
    _fibres.area().each([&](int x, int y) {
        const Fibres& fibres = _fibres(x, y);
        if (fibres.cover < 1e-3) return;
        const Vec tangent = unit(fibres.tangent);
        const Colour colour = fibres.colour / fibres.cover;
        Colour body = kWhite * 0.1, surfaceShine, innerShine;
        studio.eachLamp(x, y, [&](const Studio::Lamp& lamp, double share) {
            // A fibre mirrors light into a cone. The scales on it shift the white highlight toward the root, and the
            // broader one that has passed through the pigment toward the tip.
            const double lean = dot(tangent, lamp.halfway);
            const Colour light = lamp.power * share;
            body += light * (0.55 * (1 - square(dot(tangent, lamp.toward))));
            surfaceShine += light * power32(square(1 - std::min(1.0, square(lean - 0.04))));
            innerShine += light * power32(1 - std::min(1.0, 0.7 * square(lean + 0.12)));
        });
        const Colour lit = colour * (body + innerShine * 1.1) + surfaceShine * (0.018 + 0.9 * colour.y) * fibres.cover;
        picture(x, y) = mix(picture(x, y), lit, fibres.cover);
    });
}

}  // namespace vizlume::portrait
