#pragma once

#include "app/common/ED.h"
#include "geometry/LandmarkRecord.h"

namespace vizlume {

struct Save2History {
    static constexpr size_t kSetsKept = 6;

    /// Stores the expanded photo, the mini image and the shifted record as a new set, whole or not at all, and deletes
    /// the oldest sets beyond `kSetsKept`. A failure sends "Error_InternalError" and gives false.
    static bool saveModel(ED& ed, const Bitmap& bm, const Bitmap& orgBm, const LandmarkRecord& xmldata);
};

}  // namespace vizlume
