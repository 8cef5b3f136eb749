/*
 * Paints a face from back to front: mouth and eyeballs, the skin with its holes, then the lash
 * rows and the smooth lid skin on top. Positions and texture coordinates of the skin go through
 * the same refinement, so that they still match vertex for vertex.
 */
#include "stage/FacePainter.h"

#include "stage/Eyeballs.h"
#include "stage/HeldBrows.h"
#include "stage/ShutLashRow.h"

namespace vizlume {

namespace {

// The held brows come last because they set v outright on the lid rows they move, whatever the
// steps before left there.
std::vector<double> uvsFor(const FaceModel& model, const FacePose& pose, const HeldBrows::Stretches& lids) {
    std::vector<double> uvs = withoutPhotoTeeth(withoutLipOverlap(model.uvtData, model.uvtData), model, pose);
    uvs = withShutEyeMarginsHidden(std::move(uvs), model, pose);
    return model.heldBrows.applied(std::move(uvs), lids);
}

}  // namespace

void FacePainter::draw(Drawing& drawing, const FaceModel& model, const FacePose& pose, HeadTurn turn,
                       const Bitmap& texture) const {
    _mouth.draw(drawing, model, pose, turn.zenith);
    drawEyeballs(drawing, model, pose, texture);
    // Worked out once for both the texture coordinates and the lid skin, so that the cover lies
    // where the texture is really stretched.
    const HeldBrows::Stretches lids = model.heldBrows.stretches(model.rest, pose);
    std::vector<double> positions = _skin.refined(withoutLipOverlap(pose.positions2d(), model.rest.positions2d()));
    std::vector<double> uvs = _skin.refined(uvsFor(model, pose, lids));
    // Built before the skin is drawn, as positions and uvs are moved into its mesh.
    std::vector<TexturedMesh> lashRows = shutLashRows(model, pose, texture, positions, _skin.indices(), uvs);
    drawing.drawMesh({.texture = texture,
                      .positions = std::move(positions),
                      .indices = _skin.indices(),
                      .uvs = std::move(uvs),
                      .softSides = _skin.rims(),
                      .frame = model.frame});
    for (TexturedMesh& row : lashRows) drawing.drawMesh(std::move(row));
    model.heldBrows.drawLidSkin(drawing, texture, model.rest, pose, lids);
}

}  // namespace vizlume
