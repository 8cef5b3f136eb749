#pragma once

#include "menus/BottomPanel.h"
#include "menus/PanelName.h"
#include "menus/panels/PMenuBottomAccessoriesLoad.h"

namespace vizlume {

/// The glasses row, the beard row or the variety row. It asks for its items as soon as it is built.
class PMenuBottomAccessoriesRow : public BottomPanel {
public:
    PMenuBottomAccessoriesRow(ED& ed, PanelName row)
        : BottomPanel(ed, kRowHeight), _strip(addStrip()), _loader(ed, kindOf(row), _strip) {
        _loader.load();
    }

    /// Picks Nothing and jumps back to the start.
    void reset() {
        _loader.reset();
        _strip.reset();
    }

private:
    static std::string_view kindOf(PanelName row) {
        if (row == PanelName::PMenuBottomAccessoriesGlasses) return "glasses";
        return row == PanelName::PMenuBottomAccessoriesBeard ? "beard" : "variety";
    }

    PMenuSlider& _strip;
    PMenuBottomAccessoriesLoad _loader;
};

}  // namespace vizlume
