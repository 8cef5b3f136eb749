#pragma once

#include <functional>

namespace vizlume {

/// Calls `work` for 0 to `count` - 1 on all cores, in no particular order. Throws what `work` throws.
void parallelFor(int count, const std::function<void(int)>& work);

}  // namespace vizlume
