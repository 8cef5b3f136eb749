/*
 * Lists the keys by which `PanelDeck` stores its panels and the table in `PMenuBottomContena`
 * describes them.
 */
#pragma once

namespace vizlume {

/// The bottom panels, in the order in which they are built.
enum class PanelName {
    // The base menu, which the back bar brings up again after the menus were folded away.
    PMenuBottom,
    PMenuBottomModel,
    PMenuBottomSimulation,
    PMenuBottomSimulationRace,
    PMenuBottomSimulationGender,
    PMenuBottomSimulationAging,
    PMenuBottomSimulationFaceChange,
    PMenuBottomSimulationFaceChangeSelectModel,
    PMenuBottomSimulationSurgeryEyes,
    PMenuBottomSimulationSurgeryMouth,
    PMenuBottomSimulationSurgeryNose,
    PMenuBottomSimulationSurgeryFace,
    PMenuBottomSimulationSurgeryBrow,
    PMenuBottomMakeup,
    PMenuBottomMakeupSamples,
    PMenuBottomMakeupFace,
    PMenuBottomMakeupEyes,
    PMenuBottomMakeupLips,
    // This picker and the next have no fixed parent: each reports the panel to return to.
    PMenuBottomMakeupColorPanel,
    PMenuBottomMakeupShapePanel,
    PMenuBottomExpressions,
    PMenuBottomAccessories,
    PMenuBottomAccessoriesGlasses,
    PMenuBottomAccessoriesBeard,
    PMenuBottomAccessoriesVariety,
};

}  // namespace vizlume
