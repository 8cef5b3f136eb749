#include "bench/Figures.h"
#include "bench/RunningApp.h"

namespace vizlume::bench {

double framePlain() {
    RunningApp app;
    return median(201, [&] { app.showFrame(); });
}

double modelSetup() {
    RunningApp app;
    // The delays on the way pass in virtual time; the few frames worked meanwhile are not drawn on the screen.
    return median(15, [&] {
        app.loadPhoto();
        app.run("settle");
    });
}

}  // namespace vizlume::bench
