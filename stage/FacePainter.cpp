#include "stage/FacePainter.h"

#include "geometry/CreateVerticesInnerMouth.h"
#include "platform/Assets.h"

namespace vizlume {
namespace {

using Mouth = CreateVerticesInnerMouth;

/// Lids close straight down, so on a rolled head they meet askew and the white of the eye would glint between them.
/// This fills what is left of a shut eye's opening with the colour of the lash line.
void sealIfShut(Drawing& drawing, const FaceModel& model, const FacePose& pose, const Bitmap& texture, Side side) {
    constexpr int kMiddle = 2;
    constexpr double kNarrowestOpening = 0.5;
    const int upperLid = onSide(side, kUpperLid[kMiddle]);
    if (pose.point(onSide(side, kLowerLid[kMiddle])).y - pose.point(upperLid).y >= kNarrowestOpening) return;

    TexturedMesh seal{texture, pose.positions2d()};
    for (const int vertex : irisTriangles()) seal.indices.push_back(onSide(side, vertex));
    const Point lashLine{model.uvtData[2 * upperLid], model.uvtData[2 * upperLid + 1]};
    seal.uvs = flattened(std::vector(kVertexCount, lashLine));
    drawing.drawMesh(std::move(seal));
}

}  // namespace

FacePainter::FacePainter()
    : _mouth{
          {"inner", loadBitmap("skin/tang_inner.png"), Mouth::getIndicesInnerTang(), Mouth::getUvtDataInnerTang()},
          {"bottom", loadBitmap("skin/tang_bottom.png"), Mouth::getIndicesBottomTang(), Mouth::getUvtDataBottomTang()},
          {"upper", loadBitmap("skin/tang_upper.png"), Mouth::getIndicesUpperTang(), Mouth::getUvtDataUpperTang()},
      } {}

void FacePainter::draw(Drawing& drawing, const FaceModel& model, const FacePose& pose, const Bitmap& texture) const {
    for (const MouthQuad& quad : _mouth) {
        drawing.drawMesh({quad.image, Mouth::getVertices2d(pose.positions, quad.name), quad.indices, quad.uvs});
    }
    const CreateVerticesEyeIris& eyeballs = model.eyeballs;
    drawing.drawMesh({texture, eyeballs.getVertices2d(pose.point(kEyeCentre), pose.point(mirror(kEyeCentre))),
                      eyeballs.getIndices(), eyeballs.getUvtData()});
    for (const Side side : kSides) sealIfShut(drawing, model, pose, texture, side);
    drawing.drawMesh({texture, pose.positions2d(), skinTriangles(), model.uvtData});
}

}  // namespace vizlume
