#pragma once

#include "platform/Bitmap.h"
#include "stage/FaceModel.h"

namespace vizlume {

/// The teeth that the photo shows between the lips, wherever the inner lip lines lie: the pixels of `area` of the
/// photo that are far less red than the lips and no darker than teeth, and that reach the mouth opening through
/// others like them. Opaque white there, with an antialiased edge, and transparent elsewhere; empty where no teeth
/// show. Lips that meet show none, and a pale or shining place inside a lip, with lip colour around it, is lip.
Bitmap photoTeeth(const FaceModel& model, const PixelRect& area);

/// `painted` (of `area`) with the photo's own pixels wherever `teeth` (of the same size, or empty) are.
Bitmap withPhotoTeethKept(Bitmap painted, const Bitmap& photo, const PixelRect& area, const Bitmap& teeth);

}  // namespace vizlume
