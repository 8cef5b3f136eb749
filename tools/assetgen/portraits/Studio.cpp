#include "tools/assetgen/portraits/Studio.h"

namespace vizlume::portrait {
namespace {

/// Angles are degrees from the camera: azimuth to the right, elevation upward.
struct Softbox {
    double azimuth, elevation, radius;
    int samples;
    Colour power;
};

constexpr Softbox kSoftboxes[] = {
    {-24, 27, 21, 14, {0.86, 0.85, 0.84}},  // key
    {38, 6, 26, 7, {0.2, 0.205, 0.22}},     // fill
    {0, -36, 22, 4, {0.11, 0.1, 0.09}},     // reflector
    {0, 12, 76, 11, {0.25, 0.25, 0.265}},   // the room
};

std::vector<Studio::Lamp> sampleSoftboxes() {
    constexpr double kGoldenAngle = 137.5078;
    std::vector<Studio::Lamp> lamps;
    for (const Softbox& box : kSoftboxes) {
        for (int i = 0; i < box.samples; ++i) {
            const Vec offset = heading(i * kGoldenAngle) * (box.radius * std::sqrt((i + 0.5) / box.samples));
            const Vec level = heading(box.azimuth + offset.x), rise = heading(box.elevation + offset.y);
            const Vec toward = {level.y * rise.x, -rise.y, level.x * rise.x};
            lamps.push_back({toward, unit(toward + Vec{0, 0, 1}), box.power / box.samples});
        }
    }
    return lamps;
}

/// Sweeps the picture away from a lamp, carrying along the top of the shadow and how far it has been thrown.
Plane<std::uint8_t> castShadows(const Plane<float>& skyline, Vec toward) {
    struct Shadow {
        double top = -1000, thrown = 0;
    };
    const double major = std::max(std::abs(toward.x), std::abs(toward.y));
    const double diagonal = std::min(std::abs(toward.x), std::abs(toward.y)) / major;
    const double stride = kPixel / major, drop = stride * toward.z;
    const bool sideways = std::abs(toward.x) > std::abs(toward.y);

    Plane<std::uint8_t> reach;
    std::vector<Shadow> previous(kPictureWidth + 1), current = previous;
    for (int row = 0; row < kPictureHeight; ++row) {
        const int y = toward.y < 0 ? row : kPictureHeight - 1 - row;
        for (int column = 0; column < kPictureWidth; ++column) {
            const int x = toward.x < 0 ? column : kPictureWidth - 1 - column;
            const Shadow &straight = sideways ? current[column] : previous[column + 1], &slanted = previous[column];
            const double top = mix(straight.top, slanted.top, diagonal) - drop, z = skyline(x, y);
            if (top <= z) {
                reach(x, y) = 255;
                current[column + 1] = {z, 0};
                continue;
            }
            const double thrown = mix(straight.thrown, slanted.thrown, diagonal) + stride;
            reach(x, y) = std::uint8_t(255 * ramp(0.6 + 0.4 * thrown, 0, top - z));
            current[column + 1] = {top, thrown};
        }
        std::swap(previous, current);
    }
    return reach;
}

/// The share of a lamp's light that skin mirrors: a broad sheen and a tighter oily highlight.
double sheen(double facingHalfway) {
    const auto lobe = [facingHalfway](double roughness) {
        return square(roughness / (1 + (square(roughness) - 1) * square(facingHalfway)));
    };
    return 0.0075 * lobe(0.36) + 0.0019 * lobe(0.17);
}

}  // namespace

Studio::Studio(const Plane<float>& skyline) : _lamps(sampleSoftboxes()), _reach(_lamps.size()) {
    parallelFor(int(_lamps.size()), [&](int i) { _reach[i] = castShadows(skyline, _lamps[i].toward); });
}

void Studio::photograph(const Surface& surface, double scatter, Plane<Colour>& picture) const {
    Plane<Colour> diffuse(surface.area), mirrored(surface.area);
    surface.area.each([&](int x, int y) {
        if (surface.cover(x, y) < 1e-3) return;
        const Vec slope = surface.depth.slope(x, y), roughness = surface.grain.slope(x, y);
        const Vec normal = normalOf(slope + roughness * 0.35), facet = normalOf(slope + roughness);
        Colour light, shine;
        eachLamp(x, y, [&](const Lamp& lamp, double share) {
            const double facing = dot(normal, lamp.toward);
            if (facing <= 0) return;
            light += lamp.power * (share * facing);
            if (surface.gloss(x, y) > 0) shine += lamp.power * (share * sheen(dot(facet, lamp.halfway)));
        });
        // What lies in shadow is lit by its surroundings, and so in its own colour.
        const Colour bounce = surface.albedo(x, y) * Colour{0.3, 0.24, 0.2} * (1 - saturate(light.y));
        diffuse(x, y) = (light + bounce) * surface.cover(x, y);
        mirrored(x, y) = shine * surface.gloss(x, y) + kWhite * surface.glint(x, y);
    });

    // Red light travels furthest under the skin, which warms the edges of shadows.
    constexpr Colour kScatteredShare = {0.62, 0.36, 0.27};
    const Plane<Colour> scattered = diffuse.blurred(scatter);
    const Plane<double> scatteredCover = surface.cover.blurred(scatter);
    surface.area.each([&](int x, int y) {
        const double cover = surface.cover(x, y);
        if (cover < 1e-3) return;
        const Colour direct = diffuse(x, y) / cover;
        const Colour light = direct + (scattered(x, y) / scatteredCover(x, y) - direct) * kScatteredShare;
        picture(x, y) = mix(picture(x, y), surface.albedo(x, y) * light + mirrored(x, y), cover);
    });
}

}  // namespace vizlume::portrait
