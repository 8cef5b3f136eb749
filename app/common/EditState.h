#pragma once

#include <string>

#include "platform/Color.h"

namespace vizlume {

/// What the user has set. Controls write a field and then send their hub event; the stage reads it. A default-made
/// state holds every start value, which is also what a reset writes back.
struct EditState {
    // Simulation sliders.
    int valGageSimulationRaceAfrican = 0;
    int valGageSimulationRaceAsian = 0;
    int valGageSimulationRaceCaucasian = 0;
    int valGageSimulationGoldenRatio = 0;
    int valGageSimulationGender = 0;
    int valGageSimulationAging = 0;
    int valGageSimulationFaceChange = 0;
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

    Rgb pickedColorFoundation = 0xFDD9C9;
    Rgb pickedColorBlush = 0xDB3D7A;
    Rgb pickedColorHighlight = 0xF6EFE9;
    Rgb pickedColorContour = 0xDA9574;
    Rgb pickedColorEyeShadowBase = 0x7BE0DC;
    Rgb pickedColorEyeShadowPoint = 0xB23962;
    Rgb pickedColorEyeShadowUnder = 0x6C4852;
    Rgb pickedColorEyeLiner = 0x363531;
    Rgb pickedColorEyeLashes = 0x000000;
    Rgb pickedColorEyeBrows = 0x552620;
    Rgb pickedColorLipstick = 0xCC0001;
    Rgb pickedColorLipliner = 0xCC0001;

    int pickedShapeIdxEyeLashes = 0;
    int pickedShapeIdxEyeBrows = 0;

    /// The accessory to show next: an item's image path, or "nothing_" and a kind.
    std::string curAccessoriesFilename;
    /// The mean brightness of the model's skin, 0 to 255.
    double averageColorLuminance = 150;
};

}  // namespace vizlume
