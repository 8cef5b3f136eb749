#include "stage/FacePainter.h"

#include "geometry/CreateVerticesInnerMouth.h"
#include "platform/Assets.h"
#include "stage/Eyeballs.h"

namespace vizlume {
namespace {

using Mouth = CreateVerticesInnerMouth;

/// Triangles have hard edges, which show as steps between a lip and the teeth. This lays a smooth shadow along the
/// opening; the skin covers its outer half, and all of it while the mouth is closed.
void shadeUnderLips(Drawing& drawing, const FaceModel& model, const FacePose& pose) {
    constexpr Rgb kShadow = 0x260A0C;
    Path edges;
    for (const auto& [row, middle] : {std::pair(kUpperLipSeamRow, kUpperLipSeam), {kLowerLipSeamRow, kLowerLipSeam}}) {
        for (const Side side : kSides) {
            edges.moveTo(pose.point(onSide(side, kInnerMouthCorner)));
            for (const int vertex : row) edges.lineTo(pose.point(onSide(side, vertex)));
            edges.lineTo(pose.point(middle));
        }
    }
    drawing.stroke(edges, {model.faceLength / 75.0, {kShadow, 0.25}});
    drawing.stroke(edges, {model.faceLength / 170.0, {kShadow, 0.75}});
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
    shadeUnderLips(drawing, model, pose);
    drawEyeballs(drawing, model, pose, texture);
    drawing.drawMesh({texture, _skin.refined(pose.positions2d()), _skin.indices(), _skin.refined(model.uvtData), 1, _skin.rims()});
}

}  // namespace vizlume
