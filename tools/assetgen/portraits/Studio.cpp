#include "tools/assetgen/portraits/Studio.h"

namespace vizlume {
namespace {

/// Angles are degrees from the camera: azimuth to the right, elevation upward.
struct Softbox {
    double azimuth, elevation, radius;
    int samples;
    Colour power;
};

constexpr Softbox kSoftboxes[] = {
    {-24, 31, 22, 16, {1.18, 1.18, 1.16}},   // key
    {40, 8, 24, 5, {0.16, 0.165, 0.168}},    // fill
    {0, -36, 20, 3, {0.085, 0.078, 0.068}},  // reflector
    {0, 16, 78, 11, {0.19, 0.195, 0.195}},   // the room
};

/// What the sitter throws back into their own shadows.
constexpr Colour kBounce = {0.028, 0.025, 0.017};

/// The strength of the soft sheen along edges.
constexpr double kFuzz = 0.17;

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

    Plane<std::uint8_t> reach(kWholePicture);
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
            reach(x, y) = std::uint8_t(255 * ramp(top - z, 0.5 + 0.16 * thrown, 0));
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
    return 0.0065 * lobe(0.27) + 0.002 * lobe(0.14);
}

}  // namespace

Studio::Studio(Plane<float> skyline) : _skyline(std::move(skyline)), _lamps(sampleSoftboxes()), _reach(_lamps.size()) {
    parallelFor(int(_lamps.size()), [&](int i) { _reach[i] = castShadows(_skyline, _lamps[i].toward); });
}

void Studio::photograph(const Surface& surface, const Scatter& scatter, Plane<Colour>& picture) const {
    Plane<Colour> diffuse(surface.area), mirrored(surface.area);
    surface.area.each([&](int x, int y) {
        if (surface.cover(x, y) < 1e-3) return;
        const Vec slope = surface.depth.slope(x, y) * kPixelsPerMm,
                  roughness = surface.grain.slope(x, y) * kPixelsPerMm;
        const Vec normal = normalOf(slope + roughness * 0.5), facet = normalOf(slope + roughness);
        Colour light, shine;
        // The lamps' reach is known for the skyline only; what lies well behind it is in the dark.
        const double exposed = mix(0.3, 1.0, ramp(_skyline(x, y) - surface.depth(x, y), 16, 4));
        eachLamp(x, y, [&](const Lamp& lamp, double share) {
            const double facing = dot(normal, lamp.toward);
            if (facing <= 0) return;
            light += lamp.power * (share * facing);
            if (surface.gloss(x, y) > 0) shine += lamp.power * (share * sheen(dot(facet, lamp.halfway)));
        });
        // Down on skin and fluff on cloth catch the light where the surface turns away.
        const double fuzz = kFuzz * square(1 - normal.z) * (0.15 + light.y);
        diffuse(x, y) = (light * exposed + kBounce) * surface.cover(x, y);
        mirrored(x, y) = mix(surface.albedo(x, y), kWhite * surface.albedo(x, y).x, 0.35) * (fuzz * exposed) +
                         shine * Colour{0.92, 1, 1.12} * (surface.gloss(x, y) * exposed) + kWhite * surface.glint(x, y);
    });

    const Plane<Colour> scattered = diffuse.blurred(scatter.distance * kPixelsPerMm);
    const Plane<double> scatteredCover = surface.cover.blurred(scatter.distance * kPixelsPerMm);
    surface.area.each([&](int x, int y) {
        const double cover = surface.cover(x, y);
        if (cover < 1e-3) return;
        const Colour direct = diffuse(x, y) / cover;
        const Colour light = direct + (scattered(x, y) / scatteredCover(x, y) - direct) * scatter.share;
        // Dim light has bounced about before it leaves, and has taken on more of the surface's colour.
        const Colour albedo = surface.albedo(x, y), hue = albedo / std::max({albedo.x, albedo.y, albedo.z});
        const Colour deepened = albedo * mix(kWhite, hue, 0.75 * (1.05 - std::min(light.y, 1.25)));
        picture(x, y) = mix(picture(x, y), deepened * light + mirrored(x, y), cover);
    });
}

}  // namespace vizlume
