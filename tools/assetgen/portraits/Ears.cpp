#include "tools/assetgen/portraits/Anatomy.h"

namespace vizlume::portrait {
namespace {

// One band behind the head holds both ears.
const Curve kOutline = {{0, 2, -84},     {56, 2, -84},    {68, -1, -84}, {73, -8, -86},   {78, -8.5, -88},
                        {81, -1, -90},   {80.5, 12, -90}, {78, 25, -88}, {74.5, 36, -84}, {72, 45, -80},
                        {67.5, 48, -78}, {58, 44, -78},   {0, 44, -78}};
constexpr Vec kDepths[] = {{0, 22, -70}, {60, 22, -73}, {74, 4, -81}, {72, 22, -79}, {68, 40, -74}};

constexpr Mark kGroove = {77, 5, 11, 1.1, 93, 1.3};
constexpr Mark kBowl = {69.5, 23, 8, 2.6, 98};
constexpr Mark kUnderRim = {74.5, -3.2, 3, 1.4, -35, 0.8};
constexpr Relief kFolds[] = {{kGroove, -2.6}, {kBowl, -5}, {kUnderRim, -2.5}, {{74.3, 15, 11, 1.6, 96, 1.4}, 2}};
constexpr Tint kTints[] = {{{75, 18, 14, 40}, {0.98, 0.83, 0.8}},
                           {kGroove, {0.75, 0.6, 0.57}},
                           {kUnderRim, {0.75, 0.6, 0.57}},
                           {kBowl, {0.6, 0.47, 0.45}}};

}  // namespace

Surface makeEars(const Person& person) {
    Surface ears(kOutline, kDepths);
    ears.sculpt(kFolds);
    addSkin(ears, person.complexion);
    ears.glaze(kTints);
    return ears;
}

}  // namespace vizlume::portrait
