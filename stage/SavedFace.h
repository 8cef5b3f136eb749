#pragma once

#include <string>

#include "geometry/LandmarkRecord.h"
#include "platform/Bitmap.h"
#include "platform/Result.h"

namespace vizlume {

// A face in the history is named by a path stem: the path of its photo without ".png".

Result<Bitmap> decodeSavedPhoto(const std::string& stem);

/// Fails unless the record is complete and has a positive `bitmapScale`.
Result<LandmarkRecord> readSavedRecord(const std::string& stem);

}  // namespace vizlume
