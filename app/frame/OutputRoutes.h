#pragma once

#include "app/common/ED.h"
#include "app/frame/Screens.h"

namespace vizlume {

/// Routes, for the rest of the run, what leaves the app: the preview, saving, sharing, the error alerts and the end of
/// the banner. `screens` must outlive the hub's last event, but need not be filled yet.
void routeOutput(ED& ed, const Screens& screens);

}  // namespace vizlume
