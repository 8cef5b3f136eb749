#pragma once

#include "menus/BottomPanel.h"
#include "menus/PanelName.h"
#include "menus/controls/GageBar.h"

namespace vizlume {

/// A panel of simulation bars. The values live in the bars and in the edit state.
class SimulationPanel : public BottomPanel {
public:
    /// Resets the bars in their order; each commits at once.
    void resetParameters();

protected:
    using BottomPanel::BottomPanel;

    GageBar& addBar(const GageBar::Settings& settings);
    /// Centres a child and a new caption under it in the panel's height.
    void placeCaptioned(Layer& picture, double x, std::string_view caption);

private:
    std::vector<GageBar*> _bars;
};

/// The race panel, the aging panel or one of the five surgery panels: titled bars, one under the other.
class SimulationColumn : public SimulationPanel {
public:
    SimulationColumn(ED& ed, PanelName column);
};

/// One bar between a masculine and a feminine face.
class PMenuBottomSimulationGender : public SimulationPanel {
public:
    explicit PMenuBottomSimulationGender(ED& ed);
};

}  // namespace vizlume
