#pragma once

#include "tools/assetgen/cosmetics/Lashes.h"

namespace vizlume {

// The square pictures of the shape picker. The artwork arguments are pictures of kEyeRegion.

/// A close-up of an eye that wears these lashes.
QImage lashIcon(const Lids& lids, const QImage& upper, const QImage& lower);

/// An eye under this brow.
QImage browIcon(const Lids& lids, const QImage& brow);

/// A dotted brow, which stands for the face's own.
QImage paintOwnBrow();

}  // namespace vizlume
