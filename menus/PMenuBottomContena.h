#pragma once

#include <string_view>

#include "menus/PanelDeck.h"

namespace vizlume {

class PMenuBottomMakeupColorPanel;
class PMenuBottomMakeupEyes;
class PMenuBottomMakeupFace;
class PMenuBottomMakeupSamples;
class PMenuBottomMakeupShapePanel;
class PMenuBottomSimulationFaceChange;

/// Every bottom menu of the app, built once. The application frame calls it to open a panel, to return from a picker,
/// to apply a sample and to reset the controls. Resets send hub events whose handlers may call it again.
class PMenuBottomContena : public Layer {
public:
    /// The accessory rows ask for their item lists at once.
    explicit PMenuBottomContena(ED& ed);

    std::optional<PanelName> shownPanel() const { return _deck.shownPanel(); }

    // Each slides the shown panel down and another up; see `PanelDeck::open`.
    void showMenuModel() { _deck.open(PanelName::PMenuBottomModel); }
    void showMenuBaseAndHideModel() { _deck.open(PanelName::PMenuBottom); }
    void showMenuSimulation() { _deck.open(PanelName::PMenuBottomSimulation); }
    void showMenuSimulationRace() { _deck.open(PanelName::PMenuBottomSimulationRace); }
    void showMenuSimulationGoldenRatio() { _deck.open(PanelName::PMenuBottomSimulationGender); }
    void showMenuSimulationAging() { _deck.open(PanelName::PMenuBottomSimulationAging); }
    void showMenuSimulationFaceChange() { _deck.open(PanelName::PMenuBottomSimulationFaceChange); }
    void showMenuSimulationFaceChangeSelectModel() {
        _deck.open(PanelName::PMenuBottomSimulationFaceChangeSelectModel);
    }
    void showMenuSimulationFaceChangeAndHideSelectModel() { showMenuSimulationFaceChange(); }
    void showMenuSimulationSurgeryEyes() { _deck.open(PanelName::PMenuBottomSimulationSurgeryEyes); }
    void showMenuSimulationSurgeryMouth() { _deck.open(PanelName::PMenuBottomSimulationSurgeryMouth); }
    void showMenuSimulationSurgeryNose() { _deck.open(PanelName::PMenuBottomSimulationSurgeryNose); }
    void showMenuSimulationSurgeryFace() { _deck.open(PanelName::PMenuBottomSimulationSurgeryFace); }
    void showMenuSimulationSurgeryBrow() { _deck.open(PanelName::PMenuBottomSimulationSurgeryBrow); }
    void showMenuMakeup() { _deck.open(PanelName::PMenuBottomMakeup); }
    void showMenuMakeupSamples() { _deck.open(PanelName::PMenuBottomMakeupSamples); }
    void showMenuMakeupFace();
    void showMenuMakeupEyes() { _deck.open(PanelName::PMenuBottomMakeupEyes); }
    void showMenuMakeupLips() { _deck.open(PanelName::PMenuBottomMakeupLips); }
    void showMenuExpressions() { _deck.open(PanelName::PMenuBottomExpressions); }
    void showMenuAccessories() { _deck.open(PanelName::PMenuBottomAccessories); }
    void showMenuAccessoriesGlasses() { _deck.open(PanelName::PMenuBottomAccessoriesGlasses); }
    void showMenuAccessoriesBeard() { _deck.open(PanelName::PMenuBottomAccessoriesBeard); }
    void showMenuAccessoriesVariety() { _deck.open(PanelName::PMenuBottomAccessoriesVariety); }

    // `cat` is a makeup gage's name. A picker opens only in place of a panel of makeup bars.
    void showMenuMakeupColorPanel(std::string_view cat);
    void showMenuMakeupShapePanel(std::string_view cat);
    // After a pick: the bars' buttons are repainted and the picker gives way to the panel that it came from.
    void updateColors();
    void updateShapes();

    /// While this holds, a new face is meant as the face-swap partner.
    bool isVisibleMenuSimulationFaceChangeSelectModel() const {
        return shownPanel() == PanelName::PMenuBottomSimulationFaceChangeSelectModel;
    }
    /// Refreshes the thumbnail of the user's face, or else that of the partner.
    void updateIconMenuSimulationFaceChange(bool isUpdateYourFace);
    /// Applies the sample with that label to the edit state, the bars and the pickers, and marks it.
    void updateMakeupBar(std::string_view makeupSampleName);

    // Resets change no panel's place.
    void resetParameters4Simulation();
    void resetParameters4Makeup();
    void resetParameters4Expressions();
    void resetParameters4Accessories();
    /// Sets the blend to where it stands after a partner has been taken.
    void resetParameters4FaceChange();
    void resetParameters4MakeupFaceSkinBeauty();
    /// Takes both pickers back to the first tile of the item with that title.
    void resetClickedActivate(std::string_view cat);

private:
    template <class Panel>
    Panel& panel(PanelName which) const {
        return dynamic_cast<Panel&>(_deck.panel(which));
    }
    PanelName parentOf(PanelName child) const;
    void openPicker(PanelName picker);

    ED& _ed;
    PanelDeck& _deck;
    // The deck's panels that have operations of their own.
    PMenuBottomSimulationFaceChange& _spMenuBottomSimulationFaceChange;
    PMenuBottomMakeupSamples& _spMenuBottomMakeupSamples;
    PMenuBottomMakeupFace& _spMenuBottomMakeupFace;
    PMenuBottomMakeupEyes& _spMenuBottomMakeupEyes;
    PMenuBottomMakeupColorPanel& _spMenuBottomMakeupColorPanel;
    PMenuBottomMakeupShapePanel& _spMenuBottomMakeupShapePanel;
};

}  // namespace vizlume
