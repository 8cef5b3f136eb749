/*
 * Models both ears as one surface, from an outline, a depth profile, rods of cartilage and tints.
 */
#include "tools/assetgen/portraits/Anatomy.h"

namespace vizlume {
namespace {

// One band behind the head holds both ears.
const Curve kOutline = {{0, 4, -84},     {40, 4, -84},    {58, 4, -84},    {67, 2, -84},  {71.5, -4, -86},
                        {76.5, -5, -88}, {80, 1, -90},    {80.3, 12, -90}, {78, 24, -88}, {75, 33, -84},
                        {72.5, 42, -80}, {67, 46.5, -78}, {60, 45, -78},   {45, 42, -78}, {0, 42, -78}};
constexpr Vec kDepths[] = {{0, 22, -70}, {60, 22, -73}, {74, 6, -83}, {72, 22, -81}, {68, 39, -75}};

// Rods that continue each other share an end point and the thickness there, such as {72, -2, -79}
// with 1.8. Change both together or the ridge breaks.
constexpr Rod kCartilage[] = {
    {{68, 7, -77}, {72, -2, -79}, 1.6, 1.8, 1.5},  // the rim, from the front over the top and down
    {{72, -2, -79}, {76, -3, -81}, 1.8, 1.8, 1},    {{76, -3, -81}, {78.6, 3, -83}, 1.8, 1.7, 1},
    {{78.6, 3, -83}, {78.8, 13, -84}, 1.7, 1.5, 1}, {{78.8, 13, -84}, {76, 26, -83}, 1.5, 1.5, 1.5},
    {{72, 6, -81}, {75, 15, -79}, 1.8, 2, 3},  // the inner fold around the bowl
    {{75, 15, -79}, {73.6, 26, -78}, 2, 1.8, 2},    {{73.6, 26, -78}, {69.5, 31, -75}, 1.8, 2.2, 3},
    {{66.5, 19, -72}, {67, 25, -72}, 2, 2, 2},  // the flap before the opening
};
constexpr Tint kTints[] = {{{75, 18, 14, 40}, {0.96, 0.85, 0.86}},
                           {{71, 40, 7, 9}, {0.8, 0.76, 0.76}},
                           {{76.6, 9, 9, 1, 90, 0.6}, {0.7, 0.6, 0.58}},
                           {{74, 1.5, 3.4, 2, 10, 1.5}, {0.6, 0.5, 0.48}},
                           {{70.3, 21, 7.5, 2.3, 96}, {0.4, 0.31, 0.3}}};

}  // namespace

// The blur comes after the rods, so that they melt into the ear instead of lying on it, and before
// the skin, whose pores stay sharp. Ears under hair only have their cover replaced and pass
// through the same steps, so the caller gets a complete surface either way.
Surface makeEars(const Person& person) {
    Surface ears(kOutline, kDepths);
    if (person.hair.coversEars) ears.cover = Plane<double>(ears.area);
    ears.sculpt(kCartilage);
    ears.depth = ears.depth.blurred(0.65 * kPixelsPerMm);
    addSkin(ears, person.complexion);
    ears.glaze(kTints);
    return ears;
}

}  // namespace vizlume
