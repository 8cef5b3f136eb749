#include "stage/FacePainter.h"

#include "stage/Eyeballs.h"

namespace vizlume {

void FacePainter::draw(Drawing& drawing, const FaceModel& model, const FacePose& pose, HeadTurn turn,
                       const Bitmap& texture) const {
    _mouth.draw(drawing, model, pose, turn.zenith);
    drawEyeballs(drawing, model, pose, texture);
    std::vector<double> uvs = withoutPhotoTeeth(withoutLipOverlap(model.uvtData, model.uvtData), model, pose);
    uvs = withShutEyeMarginsHidden(std::move(uvs), model, pose);
    std::vector<double> positions = _skin.refined(withoutLipOverlap(pose.positions2d(), model.rest.positions2d()));
    drawing.drawMesh({.texture = texture,
                      .positions = positions,
                      .indices = _skin.indices(),
                      .uvs = _skin.refined(std::move(uvs)),
                      .softSides = _skin.rims(),
                      .frame = model.frame});
    if (!_lids.isFor(texture, model.rest)) _lids = ShutLids(texture, model, _skin);
    _lids.draw(drawing, pose, positions);
}

}  // namespace vizlume
