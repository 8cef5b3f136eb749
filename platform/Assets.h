#pragma once

#include <string_view>

#include "platform/Bitmap.h"

namespace vizlume {

// The files embedded in the program, by their path below build/assets/. Asking for one that is not there is a broken
// contract, and ends the program.

/// The bytes stay where they are for the whole run.
std::string_view readAsset(std::string_view name);

/// Decodes on every call.
Bitmap loadBitmap(std::string_view name);

}  // namespace vizlume
