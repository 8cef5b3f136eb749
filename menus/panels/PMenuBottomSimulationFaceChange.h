#pragma once

#include "menus/panels/SimulationPanels.h"

namespace vizlume {

/// The face-swap panel: the blend bar between thumbnails of the user's face and of the partner. A touch on the partner
/// or on the Change button asks for another partner.
class PMenuBottomSimulationFaceChange : public SimulationPanel {
public:
    explicit PMenuBottomSimulationFaceChange(ED& ed);

    // These show the icons that the stage has left in `Global`.
    void updateYourFace();
    void updateExchangeFace();

    void setParametersDefault() { _spBar_ChangeFace->setVal(Global.valGageSimulationFaceChangeDone); }

private:
    void buildTargetBox();
    void pressChanged(bool pressed);

    Layer& _spYourFace;
    Layer& _spExchangeFace;
    Layer& _bmExchangeFace;
    Layer& _txtNoPhoto;
    std::vector<TextField*> _noPhotoLines;
    GageBar* _spBar_ChangeFace;
    Press _press;
};

}  // namespace vizlume
