/*
 * Describes the sliders as constant data, so that code which announces or reads a slider needs no
 * branch for each one. A gage ties the name used in hub events to members of `EditState` by
 * pointer to member: for an edit state `state`, `state.*gage.value` is the number the slider sets.
 * The arrays at the end group gages by address, and `hubList` builds event names from them. The
 * gages are `inline`, which gives each one a single address in the whole program; comparing
 * addresses as identity rests on that.
 */
#pragma once

#include <array>
#include <string_view>

#include "app/common/EditState.h"

namespace vizlume {

/// One slider: the name in its hub events, the values at its ends, and the fields of the edit state that belong to it.
/// Two gages are the same when their addresses are.
struct Gage {
    // The lower end comes first. In the ranges below, 0 always lies within the ends, so the start
    // value of every slider fits.
    struct Range {
        int minValue;
        int maxValue;
    };

    // Part of the event text, as in "Changed_Gage_gageBarNameMakeupBlush", so sender and listener
    // should both take it from here. It does not always match the name of the constant.
    std::string_view name;
    // Selects a field, not a particular object: the same gage works on the live state and on a
    // default-made one, which is how a start value can be looked up.
    int EditState::*value;
    Range range;
    // Null when the item has no colour field. `hubList` then leaves out its "Clicked_ColorButton_"
    // event, with lip gloss as the one exception.
    Rgb EditState::*color = nullptr;
    // Null for all but lashes and brows; a set pointer also adds a "Clicked_ShapeButton_" event.
    int EditState::*shape = nullptr;
};

// One-sided: the start value 0 lies at the lower end. The ranges are copied into each gage, so
// unlike the gages they need no shared address.
constexpr Gage::Range kUpTo100{0, 100};
// Two-sided: the start value 0 lies in the middle, so an edit can go either way.
constexpr Gage::Range kAround50{-50, 50};
constexpr Gage::Range kAround100{-100, 100};
// Both ends meet, which leaves only the value 0.
constexpr Gage::Range kNoBar{0, 0};

// "Surgey" is how the names are spelt in the events.
// clang-format off
inline constexpr Gage gageBarNameSimulationRaceAfrican{
    "gageBarNameSimulationRaceAfrican", &EditState::valGageSimulationRaceAfrican, kUpTo100};
inline constexpr Gage gageBarNameSimulationRaceAsian{
    "gageBarNameSimulationRaceAsian", &EditState::valGageSimulationRaceAsian, kUpTo100};
inline constexpr Gage gageBarNameSimulationRaceCaucasian{
    "gageBarNameSimulationRaceCaucasian", &EditState::valGageSimulationRaceCaucasian, kUpTo100};
// The only gage with `kNoBar`. It still has a field, so code that goes through gages can treat it
// like the rest.
inline constexpr Gage gageBarNameSimulationGoldenRatio{
    "gageBarNameSimulationGoldenRatio", &EditState::valGageSimulationGoldenRatio, kNoBar};
// The event name ends in "GenderRatio", the constant in "Gender"; search for both when tracing an
// event.
inline constexpr Gage gageBarNameSimulationGender{
    "gageBarNameSimulationGenderRatio", &EditState::valGageSimulationGender, kAround100};
inline constexpr Gage gageBarNameSimulationAging{
    "gageBarNameSimulationAging", &EditState::valGageSimulationAging, kAround100};
// The words are swapped in the field, which says `FaceChange`. This and aging are the two
// simulation sliders outside the eye panel whose changes are announced.
inline constexpr Gage gageBarNameSimulationChangeFace{
    "gageBarNameSimulationChangeFace", &EditState::valGageSimulationFaceChange, kUpTo100};
inline constexpr Gage gageBarNameSimulationSurgeryEyesHeightOuter{
    "gageBarNameSimulationSurgeyEyesHeightOuter", &EditState::valGageSimulationSurgeryEyesHeightOuter, kAround50};
inline constexpr Gage gageBarNameSimulationSurgeryEyesSize{
    "gageBarNameSimulationSurgeyEyesSize", &EditState::valGageSimulationSurgeryEyesSize, kAround50};
inline constexpr Gage gageBarNameSimulationSurgeryEyesWidth{
    "gageBarNameSimulationSurgeyEyesWidth", &EditState::valGageSimulationSurgeryEyesWidth, kAround50};
inline constexpr Gage gageBarNameSimulationSurgeryEyesHeight{
    "gageBarNameSimulationSurgeyEyesHeight", &EditState::valGageSimulationSurgeryEyesHeight, kAround50};
// One-sided, unlike most eye sliders around it, and so is the next one.
inline constexpr Gage gageBarNameSimulationSurgeryEyesAsian{
    "gageBarNameSimulationSurgeyEyesAsian", &EditState::valGageSimulationSurgeryEyesAsian, kUpTo100};
// Painted rather than morphed, so it is listed in `kPaintedGages` and its changes are announced by
// a hub event.
inline constexpr Gage gageBarNameSimulationSurgeryEyesFutae{
    "gageBarNameSimulationSurgeyEyesFutae", &EditState::valGageSimulationSurgeryEyesFutae, kUpTo100};
// The event name drops the "Eyes" of the constant and ends in "SurgeyEyeBags". This one is painted
// too, yet it runs both ways from 0.
inline constexpr Gage gageBarNameSimulationSurgeryEyesEyeBags{
    "gageBarNameSimulationSurgeyEyeBags", &EditState::valGageSimulationSurgeryEyesEyeBags, kAround50};
inline constexpr Gage gageBarNameSimulationSurgeryMouthSmile{
    "gageBarNameSimulationSurgeyMouthSmile", &EditState::valGageSimulationSurgeryMouthSmile, kAround50};
inline constexpr Gage gageBarNameSimulationSurgeryMouthSize{
    "gageBarNameSimulationSurgeyMouthSize", &EditState::valGageSimulationSurgeryMouthSize, kAround50};
inline constexpr Gage gageBarNameSimulationSurgeryMouthWidth{
    "gageBarNameSimulationSurgeyMouthWidth", &EditState::valGageSimulationSurgeryMouthWidth, kAround50};
inline constexpr Gage gageBarNameSimulationSurgeryMouthHeight{
    "gageBarNameSimulationSurgeyMouthHeight", &EditState::valGageSimulationSurgeryMouthHeight, kAround50};
inline constexpr Gage gageBarNameSimulationSurgeryNoseTipHeight{
    "gageBarNameSimulationSurgeyNoseTipHeight", &EditState::valGageSimulationSurgeryNoseTipHeight, kAround50};
inline constexpr Gage gageBarNameSimulationSurgeryNoseWidth{
    "gageBarNameSimulationSurgeyNoseWidth", &EditState::valGageSimulationSurgeryNoseWidth, kAround50};
inline constexpr Gage gageBarNameSimulationSurgeryNoseBridgeThickness{
    "gageBarNameSimulationSurgeyNoseBridgeThickness", &EditState::valGageSimulationSurgeryNoseBridgeThickness,
    kAround50};
inline constexpr Gage gageBarNameSimulationSurgeryNoseFleshFull{
    "gageBarNameSimulationSurgeyNoseFleshFull", &EditState::valGageSimulationSurgeryNoseFleshFull, kAround50};
inline constexpr Gage gageBarNameSimulationSurgeryNoseRidgeWidth{
    "gageBarNameSimulationSurgeyNoseRidgeWidth", &EditState::valGageSimulationSurgeryNoseRidgeWidth, kAround50};
inline constexpr Gage gageBarNameSimulationSurgeryNoseSize{
    "gageBarNameSimulationSurgeyNoseSize", &EditState::valGageSimulationSurgeryNoseSize, kAround50};
inline constexpr Gage gageBarNameSimulationSurgeryNoseHeight{
    "gageBarNameSimulationSurgeyNoseHeight", &EditState::valGageSimulationSurgeryNoseHeight, kAround50};
inline constexpr Gage gageBarNameSimulationSurgeryFaceFull{
    "gageBarNameSimulationSurgeyFaceFull", &EditState::valGageSimulationSurgeryFaceFull, kAround50};
inline constexpr Gage gageBarNameSimulationSurgeryFaceLong{
    "gageBarNameSimulationSurgeyFaceLong", &EditState::valGageSimulationSurgeryFaceLong, kAround50};
inline constexpr Gage gageBarNameSimulationSurgeryFaceRound{
    "gageBarNameSimulationSurgeyFaceRound", &EditState::valGageSimulationSurgeryFaceRound, kAround50};
inline constexpr Gage gageBarNameSimulationSurgeryFaceSquare{
    "gageBarNameSimulationSurgeyFaceSquare", &EditState::valGageSimulationSurgeryFaceSquare, kAround50};
inline constexpr Gage gageBarNameSimulationSurgeryBrow{
    "gageBarNameSimulationSurgeyBrow", &EditState::valGageSimulationSurgeryBrow, kAround50};
inline constexpr Gage gageBarNameSimulationSurgeryBrowInner{
    "gageBarNameSimulationSurgeyBrowInner", &EditState::valGageSimulationSurgeryBrowInner, kAround50};
inline constexpr Gage gageBarNameSimulationSurgeryBrowOuter{
    "gageBarNameSimulationSurgeyBrowOuter", &EditState::valGageSimulationSurgeryBrowOuter, kAround50};
inline constexpr Gage gageBarNameSimulationSurgeryBrowArch{
    "gageBarNameSimulationSurgeyBrowArch", &EditState::valGageSimulationSurgeryBrowArch, kAround50};
inline constexpr Gage gageBarNameSimulationSurgeryBrowWidth{
    "gageBarNameSimulationSurgeyBrowWidth", &EditState::valGageSimulationSurgeryBrowWidth, kAround50};
inline constexpr Gage gageBarNameSimulationSurgeryBrowSqueeze{
    "gageBarNameSimulationSurgeyBrowSqueeze", &EditState::valGageSimulationSurgeryBrowSqueeze, kAround50};

// From here on every gage runs from 0 to 100 and belongs in `kMakeupGages`; one left out there
// would get no hub events.
inline constexpr Gage gageBarNameMakeupFoundation{
    "gageBarNameMakeupFoundation", &EditState::valGageMakeupFoundation, kUpTo100,
    &EditState::pickedColorFoundation};
inline constexpr Gage gageBarNameMakeupBlush{
    "gageBarNameMakeupBlush", &EditState::valGageMakeupBlush, kUpTo100,
    &EditState::pickedColorBlush};
inline constexpr Gage gageBarNameMakeupHighlight{
    "gageBarNameMakeupHighlight", &EditState::valGageMakeupHighlight, kUpTo100,
    &EditState::pickedColorHighlight};
inline constexpr Gage gageBarNameMakeupContour{
    "gageBarNameMakeupContour", &EditState::valGageMakeupContour, kUpTo100,
    &EditState::pickedColorContour};
// No colour pointer, hence no colour button event.
inline constexpr Gage gageBarNameMakeupSkinBeauty{
    "gageBarNameMakeupSkinBeauty", &EditState::valGageMakeupSkinBeauty, kUpTo100};
inline constexpr Gage gageBarNameMakeupEyeShadowBase{
    "gageBarNameMakeupEyeShadowBase", &EditState::valGageMakeupEyeShadowBase, kUpTo100,
    &EditState::pickedColorEyeShadowBase};
inline constexpr Gage gageBarNameMakeupEyeShadowPoint{
    "gageBarNameMakeupEyeShadowPoint", &EditState::valGageMakeupEyeShadowPoint, kUpTo100,
    &EditState::pickedColorEyeShadowPoint};
inline constexpr Gage gageBarNameMakeupEyeShadowUnder{
    "gageBarNameMakeupEyeShadowUnder", &EditState::valGageMakeupEyeShadowUnder, kUpTo100,
    &EditState::pickedColorEyeShadowUnder};
inline constexpr Gage gageBarNameMakeupEyeLiner{
    "gageBarNameMakeupEyeLiner", &EditState::valGageMakeupEyeLiner, kUpTo100,
    &EditState::pickedColorEyeLiner};
// This gage and the next fill every member, so each yields three event names: changed, colour
// button and shape button.
inline constexpr Gage gageBarNameMakeupEyeLashes{
    "gageBarNameMakeupEyeLashes", &EditState::valGageMakeupEyeLashes, kUpTo100,
    &EditState::pickedColorEyeLashes, &EditState::pickedShapeIdxEyeLashes};
inline constexpr Gage gageBarNameMakeupEyeBrows{
    "gageBarNameMakeupEyeBrows", &EditState::valGageMakeupEyeBrows, kUpTo100,
    &EditState::pickedColorEyeBrows, &EditState::pickedShapeIdxEyeBrows};
inline constexpr Gage gageBarNameMakeupLipstick{
    "gageBarNameMakeupLipstick", &EditState::valGageMakeupLipstick, kUpTo100,
    &EditState::pickedColorLipstick};
// The event name has "Gloss", not "LipGloss". There is no colour field, yet `hubList` gives it a
// colour button event by comparing with this gage's address.
inline constexpr Gage gageBarNameMakeupLipGloss{
    "gageBarNameMakeupGloss", &EditState::valGageMakeupLipGloss, kUpTo100};
inline constexpr Gage gageBarNameMakeupLipliner{
    "gageBarNameMakeupLipliner", &EditState::valGageMakeupLipliner, kUpTo100,
    &EditState::pickedColorLipliner};
// clang-format on

/// The fourteen makeup items, in the order of the panels, the samples and the colour lists.
inline constexpr std::array kMakeupGages{
    &gageBarNameMakeupFoundation,     &gageBarNameMakeupBlush,          &gageBarNameMakeupHighlight,
    &gageBarNameMakeupContour,        &gageBarNameMakeupSkinBeauty,     &gageBarNameMakeupEyeShadowBase,
    &gageBarNameMakeupEyeShadowPoint, &gageBarNameMakeupEyeShadowUnder, &gageBarNameMakeupEyeLiner,
    &gageBarNameMakeupEyeLashes,      &gageBarNameMakeupEyeBrows,       &gageBarNameMakeupLipstick,
    &gageBarNameMakeupLipGloss,       &gageBarNameMakeupLipliner,
};

/// The two edits of the eye panel that are painted like makeup rather than morphed.
inline constexpr std::array kPaintedGages{&gageBarNameSimulationSurgeryEyesFutae,
                                          &gageBarNameSimulationSurgeryEyesEyeBags};

}  // namespace vizlume
