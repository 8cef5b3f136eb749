#pragma once

#include "menus/BottomPanel.h"
#include "menus/controls/GageBarMakeup.h"
#include "menus/panels/MakeupItems.h"

namespace vizlume {

/// The bars of the makeup items that belong to one panel, one under the other.
class MakeupColumn : public BottomPanel {
public:
    /// Repaints the bar's buttons and commits the strength. The caller has written the colour and the shape.
    void set_spBar(const Gage& gage, const MakeupSetting& setting);
    /// Repaints the colour buttons from the edit state.
    void updateColors();
    void resetParameters();

protected:
    MakeupColumn(ED& ed, PanelName column, int columnHeight);

    GageBarMakeup& barOf(const Gage& gage) const;

private:
    std::vector<GageBarMakeup*> _bars;
};

class PMenuBottomMakeupFace : public MakeupColumn {
public:
    explicit PMenuBottomMakeupFace(ED& ed) : MakeupColumn(ed, PanelName::PMenuBottomMakeupFace, 400) {}

    /// Skin beauty is on offer only while no swapped face is blended in.
    void set_spBar_SkinBeautyVisible();
    void resetParameters4SkinBeauty() { barOf(gageBarNameMakeupSkinBeauty).reset(); }
};

class PMenuBottomMakeupEyes : public MakeupColumn {
public:
    explicit PMenuBottomMakeupEyes(ED& ed) : MakeupColumn(ed, PanelName::PMenuBottomMakeupEyes, 460) {}

    /// Repaints the shape buttons from the edit state, and gives a brow that was just picked a strength if it has none.
    void updateShapes();
};

class PMenuBottomMakeupLips : public MakeupColumn {
public:
    explicit PMenuBottomMakeupLips(ED& ed) : MakeupColumn(ed, PanelName::PMenuBottomMakeupLips, 260) {}
};

}  // namespace vizlume
