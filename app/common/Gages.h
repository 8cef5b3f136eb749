#pragma once

#include <array>
#include <string_view>

#include "app/common/EditState.h"

namespace vizlume {

/// One slider: the name in its hub events, and the fields of the edit state that belong to it. Two gages are the same
/// when their addresses are.
struct Gage {
    std::string_view name;
    int EditState::*value;
    Rgb EditState::*color = nullptr;
    int EditState::*shape = nullptr;
};

// "Surgey" is how the names are spelt in the events.
// clang-format off
inline constexpr Gage gageBarNameSimulationRaceAfrican{
    "gageBarNameSimulationRaceAfrican", &EditState::valGageSimulationRaceAfrican};
inline constexpr Gage gageBarNameSimulationRaceAsian{
    "gageBarNameSimulationRaceAsian", &EditState::valGageSimulationRaceAsian};
inline constexpr Gage gageBarNameSimulationRaceCaucasian{
    "gageBarNameSimulationRaceCaucasian", &EditState::valGageSimulationRaceCaucasian};
inline constexpr Gage gageBarNameSimulationGoldenRatio{
    "gageBarNameSimulationGoldenRatio", &EditState::valGageSimulationGoldenRatio};
inline constexpr Gage gageBarNameSimulationGender{
    "gageBarNameSimulationGenderRatio", &EditState::valGageSimulationGender};
inline constexpr Gage gageBarNameSimulationAging{
    "gageBarNameSimulationAging", &EditState::valGageSimulationAging};
inline constexpr Gage gageBarNameSimulationChangeFace{
    "gageBarNameSimulationChangeFace", &EditState::valGageSimulationFaceChange};
inline constexpr Gage gageBarNameSimulationSurgeryEyesHeightOuter{
    "gageBarNameSimulationSurgeyEyesHeightOuter", &EditState::valGageSimulationSurgeryEyesHeightOuter};
inline constexpr Gage gageBarNameSimulationSurgeryEyesSize{
    "gageBarNameSimulationSurgeyEyesSize", &EditState::valGageSimulationSurgeryEyesSize};
inline constexpr Gage gageBarNameSimulationSurgeryEyesWidth{
    "gageBarNameSimulationSurgeyEyesWidth", &EditState::valGageSimulationSurgeryEyesWidth};
inline constexpr Gage gageBarNameSimulationSurgeryEyesHeight{
    "gageBarNameSimulationSurgeyEyesHeight", &EditState::valGageSimulationSurgeryEyesHeight};
inline constexpr Gage gageBarNameSimulationSurgeryEyesAsian{
    "gageBarNameSimulationSurgeyEyesAsian", &EditState::valGageSimulationSurgeryEyesAsian};
inline constexpr Gage gageBarNameSimulationSurgeryEyesFutae{
    "gageBarNameSimulationSurgeyEyesFutae", &EditState::valGageSimulationSurgeryEyesFutae};
inline constexpr Gage gageBarNameSimulationSurgeryEyesEyeBags{
    "gageBarNameSimulationSurgeyEyeBags", &EditState::valGageSimulationSurgeryEyesEyeBags};
inline constexpr Gage gageBarNameSimulationSurgeryMouthSmile{
    "gageBarNameSimulationSurgeyMouthSmile", &EditState::valGageSimulationSurgeryMouthSmile};
inline constexpr Gage gageBarNameSimulationSurgeryMouthSize{
    "gageBarNameSimulationSurgeyMouthSize", &EditState::valGageSimulationSurgeryMouthSize};
inline constexpr Gage gageBarNameSimulationSurgeryMouthWidth{
    "gageBarNameSimulationSurgeyMouthWidth", &EditState::valGageSimulationSurgeryMouthWidth};
inline constexpr Gage gageBarNameSimulationSurgeryMouthHeight{
    "gageBarNameSimulationSurgeyMouthHeight", &EditState::valGageSimulationSurgeryMouthHeight};
inline constexpr Gage gageBarNameSimulationSurgeryNoseTipHeight{
    "gageBarNameSimulationSurgeyNoseTipHeight", &EditState::valGageSimulationSurgeryNoseTipHeight};
inline constexpr Gage gageBarNameSimulationSurgeryNoseWidth{
    "gageBarNameSimulationSurgeyNoseWidth", &EditState::valGageSimulationSurgeryNoseWidth};
inline constexpr Gage gageBarNameSimulationSurgeryNoseBridgeThickness{
    "gageBarNameSimulationSurgeyNoseBridgeThickness", &EditState::valGageSimulationSurgeryNoseBridgeThickness};
inline constexpr Gage gageBarNameSimulationSurgeryNoseFleshFull{
    "gageBarNameSimulationSurgeyNoseFleshFull", &EditState::valGageSimulationSurgeryNoseFleshFull};
inline constexpr Gage gageBarNameSimulationSurgeryNoseRidgeWidth{
    "gageBarNameSimulationSurgeyNoseRidgeWidth", &EditState::valGageSimulationSurgeryNoseRidgeWidth};
inline constexpr Gage gageBarNameSimulationSurgeryNoseSize{
    "gageBarNameSimulationSurgeyNoseSize", &EditState::valGageSimulationSurgeryNoseSize};
inline constexpr Gage gageBarNameSimulationSurgeryNoseHeight{
    "gageBarNameSimulationSurgeyNoseHeight", &EditState::valGageSimulationSurgeryNoseHeight};
inline constexpr Gage gageBarNameSimulationSurgeryFaceFull{
    "gageBarNameSimulationSurgeyFaceFull", &EditState::valGageSimulationSurgeryFaceFull};
inline constexpr Gage gageBarNameSimulationSurgeryFaceLong{
    "gageBarNameSimulationSurgeyFaceLong", &EditState::valGageSimulationSurgeryFaceLong};
inline constexpr Gage gageBarNameSimulationSurgeryFaceRound{
    "gageBarNameSimulationSurgeyFaceRound", &EditState::valGageSimulationSurgeryFaceRound};
inline constexpr Gage gageBarNameSimulationSurgeryFaceSquare{
    "gageBarNameSimulationSurgeyFaceSquare", &EditState::valGageSimulationSurgeryFaceSquare};
inline constexpr Gage gageBarNameSimulationSurgeryBrow{
    "gageBarNameSimulationSurgeyBrow", &EditState::valGageSimulationSurgeryBrow};
inline constexpr Gage gageBarNameSimulationSurgeryBrowInner{
    "gageBarNameSimulationSurgeyBrowInner", &EditState::valGageSimulationSurgeryBrowInner};
inline constexpr Gage gageBarNameSimulationSurgeryBrowOuter{
    "gageBarNameSimulationSurgeyBrowOuter", &EditState::valGageSimulationSurgeryBrowOuter};
inline constexpr Gage gageBarNameSimulationSurgeryBrowArch{
    "gageBarNameSimulationSurgeyBrowArch", &EditState::valGageSimulationSurgeryBrowArch};
inline constexpr Gage gageBarNameSimulationSurgeryBrowWidth{
    "gageBarNameSimulationSurgeyBrowWidth", &EditState::valGageSimulationSurgeryBrowWidth};
inline constexpr Gage gageBarNameSimulationSurgeryBrowSqueeze{
    "gageBarNameSimulationSurgeyBrowSqueeze", &EditState::valGageSimulationSurgeryBrowSqueeze};

inline constexpr Gage gageBarNameMakeupFoundation{
    "gageBarNameMakeupFoundation", &EditState::valGageMakeupFoundation, &EditState::pickedColorFoundation};
inline constexpr Gage gageBarNameMakeupBlush{
    "gageBarNameMakeupBlush", &EditState::valGageMakeupBlush, &EditState::pickedColorBlush};
inline constexpr Gage gageBarNameMakeupHighlight{
    "gageBarNameMakeupHighlight", &EditState::valGageMakeupHighlight, &EditState::pickedColorHighlight};
inline constexpr Gage gageBarNameMakeupContour{
    "gageBarNameMakeupContour", &EditState::valGageMakeupContour, &EditState::pickedColorContour};
inline constexpr Gage gageBarNameMakeupSkinBeauty{
    "gageBarNameMakeupSkinBeauty", &EditState::valGageMakeupSkinBeauty};
inline constexpr Gage gageBarNameMakeupEyeShadowBase{
    "gageBarNameMakeupEyeShadowBase", &EditState::valGageMakeupEyeShadowBase, &EditState::pickedColorEyeShadowBase};
inline constexpr Gage gageBarNameMakeupEyeShadowPoint{
    "gageBarNameMakeupEyeShadowPoint", &EditState::valGageMakeupEyeShadowPoint, &EditState::pickedColorEyeShadowPoint};
inline constexpr Gage gageBarNameMakeupEyeShadowUnder{
    "gageBarNameMakeupEyeShadowUnder", &EditState::valGageMakeupEyeShadowUnder, &EditState::pickedColorEyeShadowUnder};
inline constexpr Gage gageBarNameMakeupEyeLiner{
    "gageBarNameMakeupEyeLiner", &EditState::valGageMakeupEyeLiner, &EditState::pickedColorEyeLiner};
inline constexpr Gage gageBarNameMakeupEyeLashes{
    "gageBarNameMakeupEyeLashes", &EditState::valGageMakeupEyeLashes, &EditState::pickedColorEyeLashes,
    &EditState::pickedShapeIdxEyeLashes};
inline constexpr Gage gageBarNameMakeupEyeBrows{
    "gageBarNameMakeupEyeBrows", &EditState::valGageMakeupEyeBrows, &EditState::pickedColorEyeBrows,
    &EditState::pickedShapeIdxEyeBrows};
inline constexpr Gage gageBarNameMakeupLipstick{
    "gageBarNameMakeupLipstick", &EditState::valGageMakeupLipstick, &EditState::pickedColorLipstick};
inline constexpr Gage gageBarNameMakeupLipGloss{
    "gageBarNameMakeupGloss", &EditState::valGageMakeupLipGloss};
inline constexpr Gage gageBarNameMakeupLipliner{
    "gageBarNameMakeupLipliner", &EditState::valGageMakeupLipliner, &EditState::pickedColorLipliner};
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
