#include "tools/assetgen/portraits/Strands.h"

namespace vizlume {
namespace {

/// Hairs that keep together.
struct Lock {
    struct Joint {
        Vec place;
        Vec sideways;
        double fromRoot;
    };

    std::vector<Joint> spine;
    double fromHairline;  ///< The distance of its root from the start of the guides.
    double lightness;     ///< 0 is the style's dark colour, 1 its light one.
    double shade, tilt, slip;
    int seed;
};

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

/// A loose spiral of radius 1 that sets in below the eyes. Neighbouring locks are nearly in step.
Vec waveAt(const Lock::Joint& joint, double across, int seed) {
    constexpr double kWavelength = 88;
    const double drift = 0.55 * noise(across * 3.5, joint.place.x < 0 ? 0 : 5, 53) + 0.07 * latticeNoise(0, 0, seed);
    const Vec turn = heading(360 * (joint.place.y / kWavelength + drift));
    return (joint.sideways * turn.y + Vec{0, 0, turn.x}) * ramp(joint.place.y, -10, 130);
}

/// `layer` runs from 0 for the lowest lock to 1 for the top one.
Lock layLock(const Tress& tress, double across, double layer, Dice& dice) {
    const Curve course = courseThrough(tress, across);
    const double start = dice.uniform(0, tress.rootSpread);
    const double end = std::min(1.0, start + tress.length * dice.uniform(0.75, 1));
    const int steps = 7 + int(50 * (end - start) * tress.length);

    Lock lock;
    lock.seed = int(dice.uniform(0, 1e6));
    lock.fromHairline = length(course.at(start) - course.front());
    lock.lightness = 0.3 + 0.25 * noise(across * 13, 0, 52) + dice.bell(0.17);
    lock.tilt = dice.bell(0.06);
    lock.shade = tress.shade * mix(0.55, 1.1, layer) * std::exp(dice.bell(0.2));
    lock.slip = dice.bell(1);

    double fromRoot = 0;
    for (int i = 0; i <= steps; ++i) {
        constexpr double kNudge = 0.01;
        const double progress = double(i) / steps, t = mix(start, end, progress);
        const Vec place = course.at(t), along = (course.at(t + kNudge) - place) / kNudge;
        if (i > 0) fromRoot += length(along) * (end - start) / steps;
        Lock::Joint joint = {place, unit({-along.y, along.x}), fromRoot};
        // Neighbouring locks sway together; those on top stray further, and all the more toward their ends.
        const double sway = 0.6 * noise(across * 7, t * 6, 50), stray = layer * noise(fromRoot / 45, 0, lock.seed);
        const double aside = tress.unrest * mix(0.35, 1.0, progress) * (sway + stray);
        const double lift = 5 * (layer - 0.7) + 3 * noise(across * 9, t * 4.5, 51) +
                            tress.unrest * 0.5 * noise(fromRoot / 30, 9, lock.seed);
        joint.place += waveAt(joint, across, lock.seed) * tress.wave + joint.sideways * aside + Vec{0, 0, lift};
        lock.spine.push_back(joint);
    }
    return lock;
}

Strand growStrand(const Hairstyle& style, const Tress& tress, const Lock& lock, int number, Dice& dice) {
    const int steps = int(lock.spine.size()) - 1;
    const double offset = dice.bell(0.5);
    const double frizz = 0.3 + 3 * std::pow(dice.uniform(), 9);
    const int last = steps - int(dice.uniform() * steps * 0.16);
    const double slip = lock.slip + dice.uniform(-1.2, 1.2);
    const double lightness = lock.lightness + dice.bell(0.2);
    // A lock is round: toward its sides the hairs lie deeper and darker.
    const double shade = lock.shade * std::exp(dice.bell(0.42) - 0.5 * square(offset));
    const Vec sunk = {0, 0, -0.5 * square(offset) * tress.lockWidth};
    const double weight = tress.weight * dice.uniform(0.55, 1) / (0.9 + 0.35 * frizz);
    const double fadeStart = tress.rootFade * dice.uniform(-0.2, 0.8);

    Strand strand = {.tilt = lock.tilt + dice.bell(0.08)};
    for (int i = 0; i <= last; ++i) {
        const auto& [place, sideways, fromRoot] = lock.spine[i];
        const double taper = 1 - 0.35 * square(double(i) / steps);
        const double aside = tress.lockWidth * offset * taper + frizz * noise(fromRoot / 16, number, lock.seed + 1);
        const double sunBleached = 0.45 * ramp(fromRoot, 20, 260);
        const double root = i == 0 ? 0.05 : ramp(lock.fromHairline + fromRoot - fadeStart, 0, tress.rootFade + 1);
        const double tip = saturate((last - i) / (0.14 * last + 1));
        strand.knots.push_back({place + sideways * aside + Vec{sideways.y, -sideways.x} * slip + sunk,
                                mix(style.dark, style.light, saturate(lightness + sunBleached)) * shade,
                                weight * root * tip});
    }
    return strand;
}

}  // namespace

void growTress(const Hairstyle& style, const Tress& tress, Dice& dice, const std::function<void(const Strand&)>& take) {
    for (int i = 1; i <= tress.locks; ++i) {
        const double across = dice.uniform();
        const Lock lock = layLock(tress, across, double(i) / tress.locks, dice);
        // Toward a fading edge the hairs become both fewer and finer.
        const double density = tress.edgeFade > 0 ? std::sqrt(ramp(across / tress.edgeFade, -0.15, 1)) : 1;
        for (int number = 0; number < tress.hairsPerLock; ++number) {
            Strand strand = growStrand(style, tress, lock, number, dice);
            for (Strand::Knot& knot : strand.knots) knot.weight *= density;
            if (number + 0.5 < density * tress.hairsPerLock) take(strand);
        }
    }
}

}  // namespace vizlume
