/*
 * Stores the ready-made looks as constants and gives access to them, either as a whole in button
 * order or singly by label. A look has one setting for each makeup gage, matched by position
 * alone, so a change in the order of `kMakeupGages` has to be repeated in every look. Settings of
 * strength 0 still carry a colour, so writing a look in full also replaces the colours of items
 * that it does not show. The first look has strength 0 throughout and the opening colour of each
 * item's list, for instance 0xFDD9C9 for the foundation.
 */
#include "menus/panels/MakeupSamples.h"

#include <algorithm>

namespace vizlume {
namespace {

// Each is {strength, colour, shape}, with a line for each panel:
//     foundation, blush, highlight, contour, skin beauty,
//     base, point and under eye shadow, eyeliner, lashes, brows,
//     lipstick, gloss, lip liner.
// Every colour is one of the item's swatches.
// clang-format off
constexpr MakeupSample kSamples[]{
    {&LangTexts::strMakeupSamplesNone, "makeupSamplesNone", {{
        {0, 0xFDD9C9}, {0, 0xDB3D7A}, {0, 0xF6EFE9}, {0, 0xDA9574}, {0},
        {0, 0x7BE0DC}, {0, 0xB23962}, {0, 0x6C4852}, {0, 0x363531}, {0, 0x000000, 0}, {0, 0x552620, 0},
        {0, 0xCC0001}, {0}, {0, 0xCC0001}}}},
    {&LangTexts::strMakeupSamplesCool, "makeupSamplesCool", {{
        {30, 0xFDD9C9}, {47, 0xE69FB1}, {84, 0xF6EFE9}, {55, 0x976D5D}, {0},
        {75, 0x2D2D2D}, {87, 0x2D2D2D}, {58, 0x2D2D2D}, {30, 0x363531}, {35, 0x000000, 1}, {0, 0x040404, 0},
        {30, 0xCB3467}, {0}, {0, 0xCC0001}}}},
    {&LangTexts::strMakeupSamplesBusiness, "makeupSamplesBusiness", {{
        {30, 0xFDD9C9}, {48, 0xE6757B}, {70, 0xF6EFE9}, {20, 0x976D5D}, {0},
        {60, 0x9C5B3B}, {50, 0x9C5B3B}, {0, 0x9C5B3B}, {50, 0x363531}, {30, 0x000000, 0}, {0, 0x040404, 0},
        {50, 0xBF311D}, {0}, {0, 0xCC0001}}}},
    {&LangTexts::strMakeupSamplesDate, "makeupSamplesDate", {{
        {30, 0xFDE2C4}, {70, 0xE677A1}, {50, 0xF6EFE9}, {20, 0x976D5D}, {0},
        {78, 0xE9A9BA}, {60, 0xB23962}, {48, 0xE9A9BA}, {40, 0x363531}, {30, 0x000000, 3}, {0, 0x040404, 0},
        {38, 0xE20179}, {30}, {0, 0xCC0001}}}},
    {&LangTexts::strMakeupSamplesParty, "makeupSamplesParty", {{
        {30, 0xFDE2C4}, {60, 0xDB3D7A}, {70, 0xF6EFE9}, {30, 0x976D5D}, {0},
        {63, 0x794F97}, {88, 0x794F97}, {42, 0x794F97}, {50, 0x363531}, {80, 0x2D2620, 0}, {0, 0x040404, 0},
        {36, 0xE40079}, {50}, {0, 0xCC0001}}}},
    {&LangTexts::strMakeupSamplesOld, "makeupSamplesOld", {{
        {30, 0xFBCAA9}, {49, 0xE6757B}, {50, 0xF6EFE9}, {30, 0x976D5D}, {0},
        {78, 0x6C4852}, {48, 0x6C4852}, {0, 0x6C4852}, {60, 0x363531}, {46, 0x000000, 3}, {0, 0x040404, 0},
        {76, 0xCC0001}, {50}, {0, 0xCC0001}}}},
    {&LangTexts::strMakeupSamplesPop, "makeupSamplesPop", {{
        {30, 0xF3B191}, {60, 0xDC394E}, {40, 0xF6EFE9}, {20, 0x976D5D}, {0},
        {65, 0x1790A5}, {47, 0x1790A5}, {34, 0x1790A5}, {50, 0x363531}, {38, 0x000000, 3}, {0, 0x040404, 0},
        {44, 0xB2015C}, {0}, {0, 0xCC0001}}}},
    {&LangTexts::strMakeupSamplesRock, "makeupSamplesRock", {{
        {30, 0xEF9781}, {40, 0xE5726B}, {40, 0xF6EFE9}, {20, 0x976D5D}, {0},
        {91, 0x2D2D2D}, {77, 0x2D2D2D}, {50, 0x2D2D2D}, {80, 0x363531}, {88, 0x000000, 1}, {0, 0x040404, 0},
        {54, 0xBF311D}, {0}, {60, 0x61340A}}}},
    {&LangTexts::strMakeupSamplesGal, "makeupSamplesGal", {{
        {100, 0x752912}, {89, 0xF19886}, {0, 0xF6EFE9}, {60, 0x6D5551}, {0},
        {100, 0xEFE7DC}, {85, 0xEFE7DC}, {85, 0xEFE7DC}, {30, 0x363531}, {38, 0xC2A7AC, 0}, {0, 0x040404, 0},
        {89, 0xE5E5E5}, {0}, {0, 0x61340A}}}},
};
// clang-format on

}  // namespace

// The span points to a constant array, so callers may keep it, and pointers into it, for the whole
// run.
std::span<const MakeupSample> makeupSamples() {
    return kSamples;
}

// The texts are looked up in `Lang` during the search, so the argument must be in the language
// that is current at the call. A label kept from before a change of language would give null
// wherever the two texts differ. If two looks had the same text in some language, the earlier one
// would be returned.
const MakeupSample* findMakeupSample(std::string_view label) {
    const auto* sample = std::ranges::find(kSamples, label, [](const MakeupSample& each) { return Lang.*each.label; });
    // A miss leaves the search at the end of the array, which must not be dereferenced, so it is
    // turned into null.
    return sample == std::end(kSamples) ? nullptr : sample;
}

}  // namespace vizlume
