/*
 * Keeps the camera of a sheet still while the face moves: the picture is centred on a vertex of
 * the rest model, not of the current pose, so pictures of one framing can be compared.
 */
#include "tools/gallery/Studio.h"

#include "app/common/Global.h"
#include "platform/Canvas.h"
#include "platform/Numbers.h"

namespace vizlume {

Studio::Studio(Driver& driver, Framing framing)
    : _driver(driver), _stage(*driver.app().screens().spSim), _framing(framing) {
    _stage.stopFaceMotion();
}

void Studio::pointAt(Point fraction) {
    // Straight to the stage: the menus cover some of the places.
    _stage.touchMove.emit({.position = {fraction.x * Global.stageWidth, fraction.y * Global.stageHeight}});
    drawFrames();
}

void Studio::shoot(std::string label) {
    const FaceModel& model = *_stage.model();
    const FaceView& view = _stage.view();
    const Point size = _framing.size * model.faceLength * view.scale();
    const Point corner = view.offset() + model.point(_framing.vertex) * view.scale() - size / 2;
    // With a zoom, the width follows the photo: zoom 4, width 0.95 and a face length of 200 give
    // 760 pixels. The view's scale cancels out later, when the width is divided by the size on the
    // stage.
    const int width =
        _framing.zoom > 0 ? toInt(_framing.zoom * _framing.size.x * model.faceLength) : _framing.pixelWidth;
    const double scale = width / size.x;

    Bitmap picture(width, toInt(width * _framing.size.y / _framing.size.x), kWhite);
    Canvas canvas(picture);
    canvas.state.transform = Matrix::translation(-corner.x, -corner.y).then(Matrix::scaling(scale, scale));
    _stage.renderInto(canvas);
    _sheet.add(std::move(label), picture);
}

void Studio::shootNext(std::string label) {
    drawFrames();
    shoot(std::move(label));
}

}  // namespace vizlume
