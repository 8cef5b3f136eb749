/*
 * Builds the columns of makeup bars and keeps them in step with the edit state. A column picks its
 * bars from `kMakeupItems` by panel name, in table order, and later finds a bar again by the
 * address of its gage.
 */
#include "menus/panels/MakeupPanels.h"

#include <algorithm>

namespace vizlume {

constexpr int kPickedBrowStrength = 70;

MakeupColumn::MakeupColumn(ED& ed, PanelName column, int columnHeight) : BottomPanel(ed, columnHeight) {
    for (const MakeupItem& item : kMakeupItems) {
        if (item.panel == column) stack(*_bars.emplace_back(&add<GageBarMakeup>(ed, *item.gage, Lang.*item.title)), 10);
    }
}

GageBarMakeup& MakeupColumn::barOf(const Gage& gage) const {
    // The gage must belong to this column, because the search result is dereferenced without a
    // test for a miss.
    return **std::ranges::find(_bars, &gage, [](const GageBarMakeup* bar) { return &bar->gage(); });
}

void MakeupColumn::set_spBar(const Gage& gage, const MakeupSetting& setting) {
    GageBarMakeup& bar = barOf(gage);
    bar.updateColor(setting.color);
    bar.updateShape(setting.shape);
    bar.setValue(setting.strength);
}

void MakeupColumn::updateColors() {
    for (GageBarMakeup* bar : _bars) {
        if (const auto color = bar->gage().color) bar->updateColor(_ed.*color);
    }
}

void MakeupColumn::resetParameters() {
    for (GageBarMakeup* bar : _bars) bar->reset();
}

void PMenuBottomMakeupFace::set_spBar_SkinBeautyVisible() {
    barOf(gageBarNameMakeupSkinBeauty).setVisible(_ed.valGageSimulationFaceChange == 0);
}

void PMenuBottomMakeupEyes::updateShapes() {
    barOf(gageBarNameMakeupEyeLashes).updateShape(_ed.pickedShapeIdxEyeLashes);
    GageBarMakeup& brows = barOf(gageBarNameMakeupEyeBrows);
    brows.updateShape(_ed.pickedShapeIdxEyeBrows);

    // The strength of 70 is given only right after a pick from the brow list. A user who has set
    // the brows to 0 and then picks lashes keeps them at 0, and shape 0 does not count as a pick.
    const bool browPicked = Global.lastPickedShapeListName == brows.gage().name && _ed.pickedShapeIdxEyeBrows != 0;
    if (browPicked && _ed.valGageMakeupEyeBrows == 0) brows.setValue(kPickedBrowStrength);
}

}  // namespace vizlume
