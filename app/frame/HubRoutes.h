#pragma once

#include <functional>
#include <string_view>

#include "app/common/ED.h"
#include "app/frame/Screens.h"

namespace vizlume {

/// Leads the hub events of the menus to the stage and to the menu container, and brings the controls in line when the
/// stage has taken a face. A handler may cause further events, which are handled inside it.
class HubRoutes {
public:
    /// Listens for the rest of the run. The screens need not exist yet.
    HubRoutes(ED& ed, const Screens& screens);
    HubRoutes(const HubRoutes&) = delete;

private:
    void on(std::string_view event, std::function<void()> handler);
    PMenuBottomContena& menus() const { return *_screens.spMenuBottomContena; }
    PSim& stage() const { return *_screens.spSim; }
    PWaitingAnalysing& overlay() const { return *_screens.spWaitingAnalysing; }

    void routeNavigation();
    void routeSimulation();
    void routeMakeup();
    void routeExpressions();
    void routeAccessories();
    void routeTopMenu();

    void openFaceSwap();
    void playExpression(const std::string& label);
    void switchMotion();
    void resetEverything();
    void func_Finished_Load_Model();
    void func_Finished_Load_ModelFaceChange();

    ED& _ed;
    const Screens& _screens;
    bool _isInitialClicked_ButtonIcon_SimulationFaceChange = true;
};

}  // namespace vizlume
