#pragma once

#include "platform/Layer.h"

namespace vizlume {

/// The root panel: a white backdrop and the parent of every screen. It covers exactly the screen below the status bar.
class PBase : public Layer {
public:
    PBase();
};

}  // namespace vizlume
