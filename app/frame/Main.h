#pragma once

#include <memory>

#include "app/common/ED.h"
#include "app/frame/Screens.h"

namespace vizlume {

class CheckForceUpdate;
class HubRoutes;
class IntakeFlow;
class RateMe;

/// The app. Making it runs the start-up on the host; from then on the host's frames, timers and touches drive it. It
/// owns all that it puts on the host's screen, and takes that away again when it goes. There is one at a time.
class Main {
public:
    explicit Main(Host& host);
    ~Main();

    ED& ed() const { return *_ed; }
    const Screens& screens() const { return _screens; }

private:
    void buildScreenTree();

    std::unique_ptr<ED> _ed;
    Layer* _spBase = nullptr;
    Screens _screens;
    std::unique_ptr<HubRoutes> _hubRoutes;
    std::unique_ptr<IntakeFlow> _intakeFlow;
    std::unique_ptr<AdMobExe> _banner;
    std::unique_ptr<CheckForceUpdate> _updateCheck;
    Subscriptions _pauseAndResume;
    std::unique_ptr<RateMe> _ratingPrompt;
};

}  // namespace vizlume
