/*
 * Raises the nose from the face, smooths its tip, then creases and colours the wings and nostrils.
 * The order matters: the blur has to follow the cartilage whose steps it softens, and precede the
 * grooves, which it would otherwise blunt.
 */
#include "tools/assetgen/portraits/Anatomy.h"

namespace vizlume {

void addNose(Surface& head, const Nose& nose) {
    areaBetween({-42, nose.height.front().x}, {42, nose.height.back().x}).each([&](int x, int y) {
        const Vec at = placeOf(x, y);
        // A firm ridge on a broad foot.
        const double aside = std::abs(at.x) / nose.width.yAt(at.y);
        // The first part stays nearly flat on top and drops steeply: its factor is 0.87 at half
        // the width, 0.37 at the full width and almost nothing at twice that.
        head.depth(x, y) += nose.height.yAt(at.y) * (0.5 * std::exp(-std::pow(aside, 2.8)) + 0.5 * bell(aside, 1.4));
    });
    head.sculpt(nose.cartilage);

    // Overhangs leave steps in the relief, which would show as stairs.
    const Plane<double> softened = head.depth.blurred(0.55 * kPixelsPerMm);
    areaBetween(nose.tip - Vec{25, 25}, nose.tip + Vec{25, 25}).each([&](int x, int y) {
        // Fully softened within 17 mm and untouched from 24 mm, so the blend ends inside the 25 mm
        // box and leaves no edge.
        const double nearTip = ramp(length(placeOf(x, y) - nose.tip), 24, 17);
        head.depth(x, y) = mix(head.depth(x, y), softened(x, y), nearTip);
    });

    const Mark& nostril = nose.nostril;
    Mark rim = nostril;
    rim.length *= 1.4;
    rim.width *= 2;
    const Mark wingCrease = {nose.wing.x + 2.2, nose.wing.y - 4.5, 4.4, 1.1, 92, 1.7};
    const Relief groove[] = {{wingCrease, -0.9}, {{nose.wing.x - 2, nose.wing.y - 10, 4, 2, 20, 1}, -0.45}};
    head.sculpt(groove);
    const Mark underWing = {nose.wing.x - 2.5, nose.wing.y + 1.3, 4, 0.9, -10, -1};
    const Tint tints[] = {
        {underWing, {0.78, 0.67, 0.65}}, {{0, nose.base.y + 2, 12, 3.5}, {0.9, 0.86, 0.84}},
        {rim, {0.88, 0.76, 0.74}},       {nostril, {0.25, 0.14, 0.13}},
        {nostril, {0.3, 0.25, 0.25}},    {wingCrease, {0.8, 0.73, 0.71}},
    };
    head.glaze(tints);
    head.polish(rim, -1);
    head.polish({0, nose.tip.y - 2, 6, 4}, 0.3);
}

}  // namespace vizlume
