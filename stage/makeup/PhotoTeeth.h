#pragma once

#include "platform/Bitmap.h"
#include "stage/FaceModel.h"

namespace vizlume {

/// The teeth that the photo shows between the lips, wherever the inner lip lines lie: the pixels of `area` of the
/// photo that are far less red than the lips and no darker than teeth, and that reach the mouth opening through
/// others like them. Opaque white there, with an antialiased edge; transparent elsewhere. A pale or shining place
/// inside a lip, with lip colour all around it, is not a tooth.
Bitmap photoTeeth(const FaceModel& model, const PixelRect& area);

/// `painted` (of `area`) with the photo's own pixels wherever `teeth` (of the same size) are.
Bitmap withPhotoTeethKept(Bitmap painted, const Bitmap& photo, const PixelRect& area, const Bitmap& teeth);

}  // namespace vizlume
