#pragma once

#include "platform/Drawing.h"
#include "stage/FaceModel.h"
#include "stage/animation/HeadTurn.h"

namespace vizlume {

/// An image that is pinned to the top of the nose bridge and keeps its shape: it grows with the face, rolls with the
/// head and is narrowed by the yaw of the photo. That point lies at half the image's width, 315 pixels from its top.
class RigidAccessory {
public:
    /// Glasses stand off the face, so they move further than the nose bridge when the head turns.
    enum class Yaw { Shifts, Ignored };

    RigidAccessory(Bitmap image, Yaw yaw);

    void draw(Drawing& drawing, const FaceModel& model, Point noseBridge, HeadTurn turn) const;

private:
    /// From the image's pixels to the photo's.
    Matrix placement(const FaceModel& model, Point noseBridge, HeadTurn turn) const;

    Bitmap _image;
    Rect _ink;  ///< The image may cover the whole screen, but only this part of it costs time.
    Yaw _yaw;
};

}  // namespace vizlume
