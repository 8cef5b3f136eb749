#include "stage/FacePainter.h"

#include "stage/Eyeballs.h"
#include "stage/HeldBrows.h"

namespace vizlume {

void FacePainter::draw(Drawing& drawing, const FaceModel& model, const FacePose& pose, HeadTurn turn,
                       const Bitmap& texture) const {
    _mouth.draw(drawing, model, pose, turn.zenith);
    drawEyeballs(drawing, model, pose, texture);
    drawing.drawMesh({.texture = texture,
                      .positions = _skin.refined(withoutLipOverlap(pose.positions2d(), model.rest.positions2d())),
                      .indices = _skin.indices(),
                      .uvs = _skin.refined(model.heldBrows.applied(withoutLipOverlap(model.uvtData, model.uvtData),
                                                                   model.rest, pose, model.photo.height())),
                      .softSides = _skin.rims(),
                      .frame = model.frame});
}

}  // namespace vizlume
