#include "stage/RigidAccessory.h"

#include <algorithm>
#include <cmath>

#include "geometry/PartMesh.h"
#include "platform/Numbers.h"
#include "stage/FaceView.h"

namespace vizlume {
namespace {

constexpr double kNoseBridgeRow = 315;
/// Stage units for each pixel of the image in the face view.
constexpr double kMagnification = 2.67;

/// The box around the pixels that are not transparent, with the rim into which smoothing carries them.
Rect inkOf(const Bitmap& image) {
    BoundingBox box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == kTransparent) continue;
            box.add({x - 1.0, y - 1.0});
            box.add({x + 2.0, y + 2.0});
        }
    }
    return box.rect().intersected({0, 0, double(image.width()), double(image.height())});
}

}  // namespace

RigidAccessory::RigidAccessory(Bitmap image, Yaw yaw) : _image(std::move(image)), _ink(inkOf(_image)), _yaw(yaw) {}

Matrix RigidAccessory::placement(const FaceModel& model, Point noseBridge, HeadTurn turn) const {
    const double scale = kMagnification * model.faceLength / FaceView::MODEL_FACE_LENGTH();
    const double roll = model.tilt + toRadians(turn.phi);
    const double halfWidth = _image.width() / 2.0 * scale;
    const double rise = kNoseBridgeRow * scale;
    // The scale grows with the face too: unlimited, it would throw the glasses off the nose in a large photo.
    const double standOff = _yaw == Yaw::Shifts ? model.faceLength / 8.0 * std::min(scale, 1.0) : 0;
    const double shift = standOff * std::sin(toRadians(turn.theta));
    return Matrix::scaling(scale * std::cos(toRadians(model.angles.y)), scale)
        .then(Matrix::rotation(roll))
        .then(Matrix::translation(noseBridge.x - halfWidth + rise * std::sin(roll) + shift,
                                  noseBridge.y - rise - halfWidth * std::sin(roll)));
}

void RigidAccessory::draw(Drawing& drawing, const FaceModel& model, Point noseBridge, HeadTurn turn) const {
    const Matrix toPhoto = placement(model, noseBridge, turn);
    PartMesh quad;
    quad.beginPatch(std::array{0, 1, 2, 1, 2, 3});
    for (const double y : {_ink.y, _ink.bottom()}) {
        for (const double x : {_ink.x, _ink.right()}) {
            quad.addVertex(toPhoto.map({x, y}), {x / _image.width(), y / _image.height()});
        }
    }
    drawing.drawMesh({_image, quad.vertices2d, quad.indices, quad.uvtData});
}

}  // namespace vizlume
