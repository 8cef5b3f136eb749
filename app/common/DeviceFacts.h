#pragma once

#include "platform/Host.h"

namespace vizlume {

/// Starts `Global` afresh with the visible area and the facts of this device, chooses the language and fills `Lang`.
void recordDeviceFacts(Host& host);

/// Writes the visible area into `Global`: the design area, widened or heightened to the shape of the screen.
void fitVisibleArea(int designWidth, int designHeight, int pixelWidth, int pixelHeight);

}  // namespace vizlume
