#pragma once

#include "platform/Bitmap.h"

namespace vizlume {

/// The saved image: the picture on white, with the faint logo in its bottom-right corner, black over a light picture
/// and white over a dark one.
Bitmap withLogo(const Bitmap& picture);

}  // namespace vizlume
