#include "stage/FacePainter.h"

#include "geometry/CreateVerticesInnerMouth.h"
#include "platform/Assets.h"
#include "stage/Eyeballs.h"

namespace vizlume {

using Mouth = CreateVerticesInnerMouth;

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
    drawEyeballs(drawing, model, pose, texture);
    drawing.drawMesh({texture, pose.positions2d(), skinTriangles(), model.uvtData});
}

}  // namespace vizlume
