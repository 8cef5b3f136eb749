#pragma once

#include <string>
#include <string_view>

#include "platform/Bitmap.h"
#include "platform/Result.h"

namespace vizlume {

/// Decodes a PNG or a JPEG as it is stored, whatever its EXIF orientation. One that declares a side above `maxSide`
/// fails before any memory is spent on it.
Result<Bitmap> decodeImage(std::string_view bytes, int maxSide = Bitmap::kMaxSide);

/// The same, but a larger picture is reduced until its longer side is `longerSide`; a JPEG while it is decoded.
Result<Bitmap> decodeImageReduced(std::string_view bytes, int longerSide);

/// The Orientation tag of a JPEG's EXIF block, 1 to 8. A picture without a readable one gives 1, upright.
int readOrientation(std::string_view bytes);

/// Compresses for speed rather than size. An empty bitmap gives no bytes.
std::string encodePng(const Bitmap& bitmap);
std::string encodeJpeg(const Bitmap& bitmap);

}  // namespace vizlume
