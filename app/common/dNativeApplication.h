#pragma once

#include "app/common/ED.h"

namespace vizlume {

struct dNativeApplication {
    /// While the result is kept, the frames all but stop when the app is in the background.
    [[nodiscard]] static Subscriptions execute(ED& ed);
};

}  // namespace vizlume
