#pragma once

#include <string_view>

#include "platform/Bitmap.h"
#include "platform/Result.h"

namespace vizlume {

/// One picture, made ready for analysis.
class PSelectModelCommon {
public:
    /// Decodes a JPEG or PNG file, reduces it to `Global.IMGORGLENMAX` and turns it upright.
    static Result<PSelectModelCommon> load(std::string_view ba);

    /// The prepared photo. It keeps the stored picture's shape, so a turned picture has a transparent band beside it.
    const Bitmap& getBitmap() const { return _image; }
    /// The prepared photo at the bitmap scale: what the detection service sees.
    const Bitmap& getBitmapMini() const { return _mini; }
    double getBitmapScale() const { return _bmScale; }

private:
    explicit PSelectModelCommon(Bitmap image);

    Bitmap _image;
    double _bmScale;
    Bitmap _mini;
};

}  // namespace vizlume
