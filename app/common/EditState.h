/*
 * Holds the values being edited as plain fields with their start values, and no logic. The sliders
 * in Gages.h reach their fields through pointers to members, so one piece of code can serve them
 * all and the order of the fields is free. Renaming a field breaks the gage that points at it at
 * compile time. `ED` inherits this struct, which puts the state within reach of whoever holds the
 * hub.
 */
#pragma once

#include <string>

#include "app/common/Global.h"

namespace vizlume {

/// What the user has set. Controls write a field and then send their hub event; the stage reads it. A default-made
/// state holds every start value, which is also what a reset writes back.
struct EditState {
    // Simulation sliders.
    int valGageSimulationRaceAfrican = 0;
    int valGageSimulationRaceAsian = 0;
    int valGageSimulationRaceCaucasian = 0;
    // Its gage has a range of 0 to 0, unlike its neighbours'.
    int valGageSimulationGoldenRatio = 0;
    // This one and the aging value run from -100 to 100, with 0 in the middle as the start.
    int valGageSimulationGender = 0;
    int valGageSimulationAging = 0;
    // Runs from 0 to 100 and, like aging, has a hub event for its changes.
    int valGageSimulationFaceChange = 0;
    // From here to the last brow field the values run from -50 to 50, save those for `EyesAsian`
    // and `EyesFutae`, which run from 0 to 100.
    int valGageSimulationSurgeryEyesHeightOuter = 0;
    int valGageSimulationSurgeryEyesSize = 0;
    int valGageSimulationSurgeryEyesWidth = 0;
    int valGageSimulationSurgeryEyesHeight = 0;
    int valGageSimulationSurgeryEyesAsian = 0;
    int valGageSimulationSurgeryEyesFutae = 0;
    int valGageSimulationSurgeryEyesEyeBags = 0;
    int valGageSimulationSurgeryMouthSmile = 0;
    int valGageSimulationSurgeryMouthSize = 0;
    int valGageSimulationSurgeryMouthWidth = 0;
    int valGageSimulationSurgeryMouthHeight = 0;
    int valGageSimulationSurgeryNoseTipHeight = 0;
    int valGageSimulationSurgeryNoseWidth = 0;
    int valGageSimulationSurgeryNoseBridgeThickness = 0;
    int valGageSimulationSurgeryNoseFleshFull = 0;
    int valGageSimulationSurgeryNoseRidgeWidth = 0;
    int valGageSimulationSurgeryNoseSize = 0;
    int valGageSimulationSurgeryNoseHeight = 0;
    int valGageSimulationSurgeryFaceFull = 0;
    int valGageSimulationSurgeryFaceLong = 0;
    int valGageSimulationSurgeryFaceRound = 0;
    int valGageSimulationSurgeryFaceSquare = 0;
    int valGageSimulationSurgeryBrow = 0;
    int valGageSimulationSurgeryBrowInner = 0;
    int valGageSimulationSurgeryBrowOuter = 0;
    int valGageSimulationSurgeryBrowArch = 0;
    int valGageSimulationSurgeryBrowWidth = 0;
    int valGageSimulationSurgeryBrowSqueeze = 0;

    // Makeup strengths, 0 to 100.
    int valGageMakeupFoundation = 0;
    int valGageMakeupBlush = 0;
    int valGageMakeupHighlight = 0;
    int valGageMakeupContour = 0;
    int valGageMakeupSkinBeauty = 0;
    int valGageMakeupEyeShadowBase = 0;
    int valGageMakeupEyeShadowPoint = 0;
    int valGageMakeupEyeShadowUnder = 0;
    int valGageMakeupEyeLiner = 0;
    int valGageMakeupEyeLashes = 0;
    int valGageMakeupEyeBrows = 0;
    int valGageMakeupLipstick = 0;
    int valGageMakeupLipGloss = 0;
    int valGageMakeupLipliner = 0;

    // Twelve of the fourteen makeup items have a colour; skin beauty and lip gloss have no field
    // here.
    Rgb pickedColorFoundation = GlobalState::valPickedColorFoundationInit;
    Rgb pickedColorBlush = GlobalState::valPickedColorBlushInit;
    Rgb pickedColorHighlight = GlobalState::valPickedColorHighlightInit;
    Rgb pickedColorContour = GlobalState::valPickedColorContourInit;
    Rgb pickedColorEyeShadowBase = GlobalState::valPickedColorEyeShadowBaseInit;
    Rgb pickedColorEyeShadowPoint = GlobalState::valPickedColorEyeShadowPointInit;
    Rgb pickedColorEyeShadowUnder = GlobalState::valPickedColorEyeShadowUnderInit;
    Rgb pickedColorEyeLiner = GlobalState::valPickedColorEyeLinerInit;
    Rgb pickedColorEyeLashes = GlobalState::valPickedColorEyeLashesInit;
    Rgb pickedColorEyeBrows = GlobalState::valPickedColorEyeBrowsInit;
    Rgb pickedColorLipstick = GlobalState::valPickedColorLipstickInit;
    Rgb pickedColorLipliner = GlobalState::valPickedColorLiplinerInit;

    // Only these two items offer a choice of shape, kept as an index.
    int pickedShapeIdxEyeLashes = GlobalState::valPickedShapeIdxEyeLashesInit;
    int pickedShapeIdxEyeBrows = GlobalState::valPickedShapeIdxEyeBrowsInit;

    /// The accessory to show next: an item's image path, or "nothing_" and a kind.
    std::string curAccessoriesFilename;
    /// The mean brightness of the model's skin, 0 to 255.
    double averageColorLuminance = 150;
};

}  // namespace vizlume
