#pragma once

#include <functional>
#include <string_view>

#include "platform/Bitmap.h"
#include "platform/Http.h"

namespace vizlume {

/// Fetches and decodes an item's image. `path` comes from the item service's list and is not trusted: whatever it
/// holds, the request goes to that service. An answer that is no image, or one of absurd size, is a failure.
Subscription downloadAccessory(Http& http, std::string_view path, std::function<void(const Result<Bitmap>&)> done);

}  // namespace vizlume
