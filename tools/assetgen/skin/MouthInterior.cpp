#include "tools/assetgen/skin/MouthInterior.h"

#include <span>

#include "tools/assetgen/Falloff.h"
#include "tools/assetgen/Noise.h"
#include "tools/assetgen/skin/Wash.h"

namespace vizlume {
namespace {

constexpr Rgb kDepth = 0x1A0708;
constexpr Rgb kGum = 0xA5524F;
constexpr Rgb kEnamel = 0xF2E5CF;
constexpr Rgb kNeck = 0xC4A888;  ///< A tooth is yellower towards the gum.
constexpr Rgb kGap = 0x5C3A2C;

/// A tooth, counted from the centre line. Widths are fractions of half the image, heights of the whole.
struct Tooth {
    double width;
    double edge;   ///< How far its biting edge stays from the image's.
    double point;  ///< How much the edge recedes at its corners: little on an incisor, much on a canine.
};

struct Jaw {
    std::span<const Tooth> teeth;
    double crown;  ///< From the image's edge to the gum.
    double shade;  ///< How far the lips keep the light from it.
};

// The arch curves away from the viewer, so the teeth at the sides look narrow.
constexpr Tooth kUpperTeeth[] = {{0.22, 0.012, 0.035}, {0.165, 0.04, 0.045}, {0.14, 0.045, 0.065},
                                 {0.11, 0.085, 0.06},  {0.09, 0.125, 0.05},  {0.085, 0.17, 0.04}};
constexpr Tooth kLowerTeeth[] = {{0.16, 0.04, 0.025}, {0.17, 0.035, 0.03}, {0.17, 0.02, 0.07},
                                 {0.14, 0.02, 0.07},  {0.12, 0.015, 0.06}, {0.11, 0.01, 0.05}};

/// `side` runs from -1 to 1 across the image, `rise` from 0 at the biting edge to 1 beyond the gum.
Wash jawAt(const Jaw& jaw, double side, double rise) {
    const double out = std::abs(side);
    Wash wash;
    wash.coat(kGum, ramp(rise, 0.3, 0.36) * ramp(out, 0.9, 0.75));

    double start = 0;
    for (const Tooth& tooth : jaw.teeth) {
        const double across = 2 * (out - start) / tooth.width - 1;  // -1 to 1 within the tooth
        start += tooth.width;
        if (std::abs(across) > 1) continue;

        const double corner = std::pow(std::abs(across), tooth.point >= 0.05 ? 2.5 : 6);
        const double edge = tooth.edge + tooth.point * corner * (across > 0 ? 1 : 0.7);
        const double gumLine = jaw.crown + 0.03 * out - 0.16 * std::pow(std::abs(across), 3);
        Wash enamel;
        enamel.coat(kEnamel, 1)
            .coat(kNeck, 0.6 * ramp(rise, edge + 0.1, gumLine) + 0.35 * out)
            .coat(0xB5A696, 0.22 * ramp(rise, edge + 0.12, edge))
            .coat(0xFFFFFF, 0.3 * bell(across + 0.2 * (side < 0 ? -1 : 1), 0.45) * bell(rise - edge - 0.17, 0.1))
            .coat(kNeck, 0.12 * noise(side * 45, rise * 3, 1))
            .coat(kGap, 0.12 * across * across + 0.24 * ramp(std::abs(across), 1 - 0.034 / tooth.width, 1));
        wash.under(enamel.fade(ramp(rise, edge - 0.012, edge + 0.016) * ramp(rise, gumLine + 0.02, gumLine - 0.02)));
    }
    return wash.tint(kDepth, jaw.shade)
        .tint(kGap, 0.55 * ramp(rise, 0.15, 0.75))
        .tint(kGap, 0.6 * ramp(out, 0.12, 0.85))
        .tint(kDepth, 0.92 * ramp(out, 0.45, 0.92));
}

/// Where a point of the image lands across its quad, from -1 to 1. In an open mouth the quad's top is `taper` times as
/// wide as its bottom, and its four triangles would lean the teeth of one side if the image did not make up for it.
double sideOnQuad(Point at, double taper) {
    const double out = std::abs(2 * at.x - 1);
    if (at.x < 0.5) return -(out + (taper - 1) * std::max(0.0, out - at.y));
    return out + (taper - 1) * std::min(out, 1 - at.y);
}

Wash depthAt(Point at) {
    const double side = 2 * at.x - 1;
    Wash wash;
    wash.coat(0x3A1314, 1).coat(kDepth, bell(side, 0.7) * bell(at.y - 0.45, 0.25));

    // The tongue is a low dome that comes out of the dark.
    const double top = 0.5 + 0.75 * side * side + 0.012 * bell(side, 0.06);
    const double height = at.y - top;
    Wash tongue;
    tongue.coat(0xA84C50, 1)
        .coat(0xCE7F7C, 0.55 * bell(std::abs(side) - 0.1, 0.13) * bell(height - 0.13, 0.06))
        .coat(0xD99590, 0.13 * noise(side * 90, at.y * 130, 2))
        .coat(0x5E2024, 0.3 * bell(side, 0.03) * ramp(height, 0.18, 0.02))
        .coat(kDepth, 0.85 * ramp(height, 0.13, -0.02))
        .coat(kDepth, 0.75 * ramp(std::abs(side), 0.1, 0.5));
    return wash.under(tongue.fade(ramp(height, -0.015, 0.02)));
}

}  // namespace

QImage paintUpperTeeth() {
    return paintWashes(384, 128, [](Point at) {
        return jawAt({kUpperTeeth, 0.58, 0.03}, sideOnQuad(at, 0.76), 1 - at.y);
    });
}

QImage paintLowerTeeth() {
    return paintWashes(320, 96, [](Point at) { return jawAt({kLowerTeeth, 0.56, 0.2}, sideOnQuad(at, 1.1), at.y); });
}

QImage paintMouthDepth() {
    return paintWashes(320, 224, depthAt);
}

}  // namespace vizlume
