#include "tools/assetgen/portraits/Anatomy.h"

namespace vizlume::portrait {

void addNose(Surface& head, const Nose& nose) {
    head.sculpt(nose.form);

    // Overhangs leave steps in the relief, which would show as stairs.
    const Plane<double> softened = head.depth.blurred(0.55);
    Area::between({-26, 20}, {26, nose.base.y + 8}).each([&](int x, int y) { head.depth(x, y) = softened(x, y); });

    const Mark& nostril = nose.nostril;
    Mark rim = nostril;
    rim.length *= 1.4;
    rim.width *= 2;
    const Mark wingCrease = {nose.wing.x + 3, nose.wing.y - 4.5, 5, 1.3, 92, 1.6};
    const Tint tints[] = {
        {rim, {0.84, 0.68, 0.66}},
        {nostril, {0.25, 0.14, 0.13}},
        {nostril, {0.3, 0.25, 0.25}},
        {wingCrease, {0.9, 0.77, 0.75}},
    };
    head.glaze(tints);
    head.polish(rim, -1);
    head.polish({0, nose.tip.y - 2, 5, 4}, 0.4);
}

}  // namespace vizlume::portrait
