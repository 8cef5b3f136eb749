/*
 * Holds the constant colour lists of the makeup items and the table that ties an item's gage to
 * its title, its panel and its colours, and writes a makeup setting into the edit state. The three
 * eye-shadow lists are computed at compile time from a shared list plus a few opening colours. The
 * table refers to the lists through spans, which stay valid because the arrays live as long as the
 * program. The makeup columns and the colour and shape pickers walk this table to build their
 * contents, so its order is also the order of their bars and lists.
 */
#include "menus/panels/MakeupItems.h"

#include <algorithm>

namespace vizlume {
namespace {

// Each list opens with its item's default colour. A few colours stand twice.
// clang-format off
constexpr Rgb kFoundation[]{
    0xFDD9C9, 0xFBD3B9, 0xFBCAA9, 0xF8C399, 0xF3B191, 0xFEF3D7, 0xFDE2C4, 0xF2D5B5, 0xEF9781, 0xE8BD9A,
    0xF3B191, 0xEDAE85, 0xE39B6B, 0xD0895D, 0xC2835A, 0xFFF5E9, 0xFDECDC, 0xFCE3CD, 0xFCD8BE, 0xFACDAE,
    0xF9C8A0, 0xF3C299, 0xEFB48A, 0xE9AC7F, 0xDDA479, 0xFEF0D5, 0xFCEBCF, 0xFEE5C6, 0xFEDEB8, 0xFAD4A5,
    0xFDEBC3, 0xFEE5BC, 0xFCDFB3, 0xFCD7A2, 0xF8C284, 0xDDA580, 0xD08F65, 0xC38056, 0xB27147, 0x9B603E,
    0x752912,
};
constexpr Rgb kBlush[]{
    0xDB3D7A, 0xE677A1, 0xDC394E, 0xE8777D, 0x9E4D38, 0xE6757B, 0xF19886, 0xED8D77, 0xE5726B, 0xE6789F,
    0xE69FB1, 0xDF6187, 0xF86A5C, 0xCF867D, 0xCD818E, 0xC5826F, 0xD97E7B, 0xDF8094, 0xE1746F, 0xDB848A,
    0xB56A4B, 0xEB7A68, 0xC8927A, 0xDD8265, 0xF295A0,
};
constexpr Rgb kHighlight[]{0xF6EFE9, 0xFEEBCB, 0xFEF0E7, 0xFEDEC7};
constexpr Rgb kContour[]{
    0xDA9574, 0xAF6D57, 0xC88359, 0xD09075, 0x6D5551, 0x976D5D, 0xAD6D54, 0x99686E, 0xAC5C3B, 0xE6789F,
};
// These are 95 entries, repeats included, and `shadowList` has its array length worked out from
// that number. Adding or removing a colour here means changing the length there too.
constexpr Rgb kSharedShadows[]{
    0xA4B662, 0x794F97, 0xEBCE8A, 0xEFE7DC, 0xDADCD9, 0x7E7A61, 0x9C5B3B, 0xAD9F94, 0xCA9F50, 0xB56B44,
    0x2D2D2D, 0x372A62, 0xE7B0B5, 0xE9A9BA, 0x5FB6BF, 0xE1C3B9, 0xA8D4E1, 0x7BE0DC, 0xC8EFEE, 0xC8EFEE,
    0xDAF199, 0x4CD02D, 0xD4D150, 0x4F72C6, 0xBAD2EE, 0xC2BEE1, 0xAECF80, 0x89EDA5, 0x09D25E, 0xC17DD4,
    0x8134B4, 0xDD76AD, 0xECE6C6, 0xF5D1C1, 0xF2D089, 0xF2D089, 0xFFE676, 0xF8A217, 0xF1EFE3, 0xF9EBD0,
    0xFEFCFD, 0xFFCB77, 0xFFC050, 0x906538, 0xF7DFC5, 0xEAC3A4, 0xF7E3C8, 0xF7E3C8, 0x8B6246, 0xD29167,
    0xFCB7C9, 0xECB5D2, 0xFC91AD, 0xC16A9D, 0xE9908C, 0xE7A4C5, 0xC1F183, 0x1F9AD6, 0x1F9AD6, 0x8DAEE4,
    0x1F87DE, 0x4FD3D7, 0x0ACD64, 0x0ACC6C, 0x4BC264, 0x474FBC, 0x1D4C9A, 0x5C869E, 0x78C28D, 0x459A7B,
    0xA1E5B2, 0x5D4990, 0x6C80E1, 0xF64D88, 0xFBE576, 0xE8A441, 0xF5EFB1, 0xE66747, 0xEF642B, 0xFF9822,
    0x373936, 0x8CAD9A, 0x181913, 0xFAAB4E, 0xFF8B3C, 0xEA6A5D, 0xCE987C, 0xE48938, 0x7C3839, 0x956862,
    0xB68854, 0xA78255, 0xEEBAC6, 0xDA8FA4, 0xDA5A67,
};
constexpr Rgb kLiner[]{
    0x363531, 0x513439, 0x514D4A, 0x3D3E52, 0xB0929C, 0x433D5F, 0x4C383A, 0x4C4B50, 0x696969, 0xA5761C,
    0x4D4459, 0x6F4992, 0x794F9B, 0x375086, 0x3C4BC0, 0x266672, 0x85B86B,
};
constexpr Rgb kLashes[]{
    0x000000, 0x2D2620, 0x30261D, 0x954625, 0xCA7D21, 0xCF840D, 0xD35620, 0xC54230, 0xA52E2A, 0x4F1E19,
    0x432144, 0x222F25, 0x1E223D, 0x86A8B2, 0x649B96, 0x85A963, 0x86A788, 0xC2A7AC, 0xEF4466,
};
constexpr Rgb kBrows[]{
    0x552620, 0x040404, 0x080808, 0x111111, 0x2E171F, 0x3C1516, 0x6A331E, 0x783D1D, 0x2C1D17, 0x331C16,
    0x3A1C16, 0x3F1C16, 0x291D17, 0x351B17, 0x3F1A17, 0x4D1917, 0x66492D, 0x77572E, 0x412F23, 0x513D2F,
    0x3A221D, 0x512418, 0x682614, 0x7E2810, 0x3B231D, 0x552818, 0x6F2D14, 0x893310, 0x411E25, 0x551923,
    0x6B1521, 0x7D101E, 0x352923, 0x4F3A1D, 0x6C4E18, 0x876113, 0x53273C, 0x602441, 0x692043, 0x781E49,
    0x342334, 0x422443, 0x4E2550, 0x5C265F, 0x292317, 0x373420, 0x454529, 0x545734, 0x292923, 0x2D2E1F,
    0x33361B, 0x383C17, 0x29232F, 0x3E3641, 0x534954, 0x675C66,
};
// Serves both the lipstick and the lip liner, so a change here alters the choice for both, and the
// first colour is the default of both.
constexpr Rgb kLips[]{
    0xCC0001, 0xB36012, 0xBF311D, 0xF48AB2, 0xE50278, 0xE50278, 0xCCCCCC, 0xDE9707, 0xB16011, 0xE5E5E5,
    0xF18BB2, 0xB2015C, 0xE20179, 0xCB3467, 0xBF311D, 0xE40079, 0x61340A,
};
// clang-format on

/// An eye-shadow list: its own opening colours, then the shared ones that are not among them.
constexpr auto shadowList(std::initializer_list<Rgb> opening) {
    // The length has to fit all three lists exactly. The base list has 4 opening colours, one of
    // which (0x7BE0DC) is also shared, so 4 + 94 = 98; the other two have 3 opening colours, none
    // of them shared, so 3 + 95 = 98. With a longer result the constant would not compile, and
    // with a shorter one the tail would stay 0, which is black.
    std::array<Rgb, 98> list{};
    // The inner copy returns the position after the last opening colour, and the shared ones go on
    // from there in their own order. The filter compares with the opening colours only, so a
    // colour that stands twice in the shared list, such as 0xC8EFEE, stays in twice.
    std::ranges::copy_if(kSharedShadows, std::ranges::copy(opening, list.begin()).out,
                         [&](Rgb color) { return std::ranges::count(opening, color) == 0; });
    return list;
}
constexpr auto kShadowBase = shadowList({0x7BE0DC, 0x1790A5, 0xB23962, 0x6C4852});
constexpr auto kShadowPoint = shadowList({0xB23962, 0x6C4852, 0x1790A5});
constexpr auto kShadowUnder = shadowList({0x6C4852, 0x1790A5, 0xB23962});

constexpr PanelName kFacePanel = PanelName::PMenuBottomMakeupFace;
constexpr PanelName kEyesPanel = PanelName::PMenuBottomMakeupEyes;
constexpr PanelName kLipsPanel = PanelName::PMenuBottomMakeupLips;

}  // namespace

// The array takes its length from `kMakeupGages`: a surplus row does not compile, but a missing
// one would leave a last row with a null gage. The columns and pickers recognise an item by the
// address of its gage, so a row must point to the gage object itself and not to a copy. Skin
// beauty and lip gloss have no colour list and keep an empty span.
constinit const std::array<MakeupItem, kMakeupGages.size()> kMakeupItems{{
    {&gageBarNameMakeupFoundation, &LangTexts::strGageTitleMakeupFoundation, kFacePanel, kFoundation},
    {&gageBarNameMakeupBlush, &LangTexts::strGageTitleMakeupBlush, kFacePanel, kBlush},
    {&gageBarNameMakeupHighlight, &LangTexts::strGageTitleMakeupHighlight, kFacePanel, kHighlight},
    {&gageBarNameMakeupContour, &LangTexts::strGageTitleMakeupContour, kFacePanel, kContour},
    {&gageBarNameMakeupSkinBeauty, &LangTexts::strGageTitleMakeupSkinBeauty, kFacePanel},
    {&gageBarNameMakeupEyeShadowBase, &LangTexts::strGageTitleMakeupEyeShadowBase, kEyesPanel, kShadowBase},
    {&gageBarNameMakeupEyeShadowPoint, &LangTexts::strGageTitleMakeupEyeShadowPoint, kEyesPanel, kShadowPoint},
    {&gageBarNameMakeupEyeShadowUnder, &LangTexts::strGageTitleMakeupEyeShadowUnder, kEyesPanel, kShadowUnder},
    {&gageBarNameMakeupEyeLiner, &LangTexts::strGageTitleMakeupEyeLiner, kEyesPanel, kLiner},
    {&gageBarNameMakeupEyeLashes, &LangTexts::strGageTitleMakeupEyeLashes, kEyesPanel, kLashes},
    {&gageBarNameMakeupEyeBrows, &LangTexts::strGageTitleMakeupEyeBrows, kEyesPanel, kBrows},
    {&gageBarNameMakeupLipstick, &LangTexts::strGageTitleMakeupLipstick, kLipsPanel, kLips},
    {&gageBarNameMakeupLipGloss, &LangTexts::strGageTitleMakeupLipGloss, kLipsPanel},
    {&gageBarNameMakeupLipliner, &LangTexts::strGageTitleMakeupLipliner, kLipsPanel, kLips},
}};

// Colour and shape are optional member pointers in the gage, so they are tested before use, while
// the strength is written without a test and its pointer must never be null. For the lashes, {35,
// 0x000000, 1} stores strength 35, black and shape 1. Only the state changes here; repainting a
// bar is left to `MakeupColumn::set_spBar`.
void MakeupSetting::writeTo(EditState& state, const Gage& gage) const {
    if (gage.color) state.*gage.color = color;
    if (gage.shape) state.*gage.shape = shape;
    state.*gage.value = strength;
}

}  // namespace vizlume
