#include "stage/FaceChange.h"

namespace vizlume {

void FaceChange::setPartner(Bitmap photo, double bmScale, const LandmarkRecord& record, CreateVertices& builder) {
    builder.calcVertices(photo.width(), photo.height(), record, bmScale);
    _textureFaceChange = builder.getUvtData();
    _bmFaceChangeModel = std::move(photo);
}

void FaceChange::draw(SkinStack& skin, const FaceModel& model) const {
    Drawing& layer = skin.layer(Skin::FaceChange).drawing();
    layer.clear();
    layer.drawMesh({_bmFaceChangeModel, model.rest.positions2d(), skinAndIrisTriangles(), _textureFaceChange});
}

void FaceChange::setBlend(SkinStack& skin, int blend) {
    // Skin beauty is made of the model's own photo and lies above the partner.
    skin.layer(Skin::SkinBeauty).drawing().clear();
    skin.layer(Skin::FaceChange).setAlpha(blend / 100.0 * 1.3);
}

}  // namespace vizlume
