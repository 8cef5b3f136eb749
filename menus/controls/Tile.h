#pragma once

#include "platform/Layer.h"

namespace vizlume {

/// One choice of a picker, an accessory row or the history grid. The tiles of one parent are numbered in its order.
class Tile : public Layer {};

}  // namespace vizlume
