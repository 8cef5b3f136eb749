#pragma once

#include "platform/desktop/Options.h"
#include "stage/PSim.h"
#include "tools/drive/Driver.h"

namespace vizlume::bench {

/// Carries out commands of the driver's, or ends the benchmark.
void mustRun(Driver& driver, std::string_view commands);

/// The whole app in virtual time, come to rest on a photo of 1600 x 1200 whose face is 500 pixels wide.
class RunningApp {
public:
    RunningApp();

    Driver& driver() { return _driver; }
    PSim& stage() { return *_driver.app().screens().spSim; }

    void run(std::string_view commands) { mustRun(_driver, commands); }
    /// Asks the stage to set the photo up again.
    void loadPhoto() { stage().setSpLayerModel(_photo, 1, _record); }
    /// Runs up to the next worked frame and draws the screen.
    void showFrame();

private:
    HeadlessHost::Setup _setup;
    std::unique_ptr<ServiceProcess> _service = startServiceIfNeeded(_setup.settings);
    HeadlessHost _host{_setup};
    Driver _driver{_host};
    Bitmap _photo{1600, 1200};
    LandmarkRecord _record;
    Bitmap _screen{Screen::kDesignWidth, Screen::kDesignHeight};
};

}  // namespace vizlume::bench
