/*
 * Shapes the torso and derives from it the clothes and the bare neck. The torso comes first, the
 * clothes copy and thicken it, and the neck is what remains of it once the clothes are known.
 * Positions are in millimetres, while blurs and shifts of whole planes are converted to pixels.
 */
#include "tools/assetgen/portraits/Anatomy.h"

namespace vizlume {
namespace {

constexpr Relief kClothFolds[] = {
    {{112, 262, 48, 6, 104, 5}, -3.5}, {{98, 280, 40, 7, 112, -3}, 2.5},
    {{128, 235, 34, 4, 96, 3}, -2.5},  {{0, 285, 22, 46}, -3},
    {{96, 186, 26, 4, 58, 3}, -1.2},
};

/// Soft folds that hang from the shoulders toward the middle of the chest.
double drapeAt(Vec at) {
    // A fold follows a line of equal `across`, which leans inwards on the way down: one at x = 120
    // for y = 200 has reached about x = 81 at y = 300, apart from the mottling. The tanh turns the
    // lean round between the halves without a break at the centre.
    const double across = at.x + 0.45 * (at.y - 200) * std::tanh(at.x / 60) + 7 * mottle(at, 45, 44);
    return 2 * noise(across / 24, at.y / 85, 40) +
           0.8 * noise(across / 9, at.y / 50, 45) * saturate(0.5 + mottle(at, 60, 48));
}

/// The height of knitted stitches, from 0 to 1, in columns `pitch` millimetres apart.
double knit(double across, double along, double pitch) {
    // The sine's absolute value repeats once per pitch. Adding `column` to the phase below bends
    // each row within its column, which gives the stitches their slant.
    const double column = std::abs(std::sin(across / pitch * kPi));
    return column * (0.86 + 0.14 * std::sin((along / pitch * 1.3 + column * 0.6) * 2 * kPi));
}

}  // namespace

Surface makeTorso(const Figure& figure) {
    Surface torso(figure.outline, figure.depths);
    torso.sculpt(figure.reliefs);
    return torso;
}

Surface makeNeck(const Complexion& complexion, Surface torso, const Surface& clothes) {
    Surface neck = std::move(torso);
    const Plane<double> nearClothes = clothes.cover.blurred(1.5 * kPixelsPerMm);
    neck.area.each([&](int x, int y) {
        // Skin goes only where the blurred cover is practically full, so a margin of it stays
        // under the edge of the cloth and no gap opens at the neckline.
        if (nearClothes(x, y) > 0.99) neck.cover(x, y) = 0;
    });
    addSkin(neck, complexion);
    neck.shelter(nearClothes, 0.7);
    const Tint tints[] = {{{0, 115, 80, 45}, {0.93, 0.91, 0.89}}, {{0, 200, 120, 60}, {0.87, 0.87, 0.86}}};
    neck.glaze(tints);
    return neck;
}

Surface makeClothes(const Figure& figure, const Surface& torso) {
    constexpr double kThickness = 2;
    constexpr int kStandOff = int(kThickness * kPixelsPerMm);
    // Offsets are measured to straight pieces between points, so more points keep the collar
    // round.
    const Curve neckline = figure.neckline.resampled(28);
    Surface cloth = torso;
    cloth.depth = torso.depth.blurred(3.5 * kPixelsPerMm);
    cloth.sculpt(kClothFolds);
    cloth.area.each([&](int x, int y) {
        const Vec at = placeOf(x, y);
        // The neckline describes one half; folding x over lets it serve both. Positive values lie
        // on the clothed side.
        const double inside = neckline.offsetOf({std::abs(at.x), at.y});
        // The cloth stands a little above the shoulders.
        cloth.cover(x, y) =
            torso.cover.nearest(x + (at.x < 0 ? kStandOff : -kStandOff), y + kStandOff) * ramp(inside, -0.3, 0.3);
        if (cloth.cover(x, y) < 1e-4) return;
        // The angle around a point 15 mm above the neckline's end, times 62, is an arc length in
        // millimetres, so the ribs fan out around the neck.
        const double rib = std::atan2(at.x, at.y - figure.neckline.back().y + 15) * 62;
        const double onCollar = ramp(inside - figure.collarWidth, 0.4, -0.4);
        const double sleeve = std::abs(at.x) - 134 + 14 * ramp(at.y, 170, 290);
        const double seam = bell(inside - figure.collarWidth, 0.9) + 0.5 * bell(sleeve, 0.9);
        const double drape =
            drapeAt(at) * ramp(inside, 4, 40) + 0.3 * noise(rib / 5, 0, 46) * bell(inside - figure.collarWidth - 3, 6);
        cloth.depth(x, y) += kThickness * ramp(inside, -1.5, 1.5) + 0.6 * onCollar - 0.6 * seam + drape;

        // The columns draw together towards the shoulders, by a factor of 1.06 at y = 200, and
        // bend with the folds.
        const double wale = at.x * (1 + 0.0006 * (300 - at.y)) + 0.5 * drape + 0.2 * mottle(at, 5, 41);

        const double stitch = mix(knit(wale, at.y, 1.5), knit(rib, inside, 1.9), onCollar);
        const double heather =
            0.03 * mottle(at, 6, 47) + 0.13 * noise(at.x / 2.2, at.y / 0.5, 42) + 0.1 * mottle(at, 0.5, 43);
        cloth.albedo(x, y) =
            figure.cloth * ((0.82 + 0.3 * stitch + heather) * (1 - 0.3 * seam) * mix(1.0, 0.6, ramp(at.y, 170, 330)));
        cloth.grain(x, y) = 0.08 * stitch;
        cloth.gloss(x, y) = 0;
    });
    return cloth;
}

}  // namespace vizlume
