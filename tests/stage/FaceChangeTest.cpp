/*
 * Lays a partner's face on a model and checks the result by colour, first on the skin's texture
 * and then through the whole stage. The first test draws the partner as yellow dots on green over
 * a black model photo, so a pixel tells where it came from. The second follows the partner through
 * the stage's calls: it is set once, blended by the gauge, and fitted again after another load.
 */
#include "app/common/Gages.h"
#include "tests/geometry/Fixtures.h"
#include "tests/stage/StageFixture.h"

namespace vizlume {
namespace {

const Bitmap& blackPhoto() {
    static const Bitmap photo(kPhotoSize, kPhotoSize, makePixel(0));
    return photo;
}

TEST(FaceChange, LaysThePartnersFeaturesOnTheModelsAndSparesTheOpenMouth) {
    // The partner is elsewhere in a photo of another shape, at half the size and measured at another scale.
    LandmarkRecord partner = headRecord();
    // A landmark at (400, 200) becomes (160, 55) in the record and (320, 110) in the picture,
    // whose scale is 0.5; hence the factor 2 where the dots are drawn.
    for (Point& point : partner.points) point = point / 4 + Point{60, 5};
    constexpr int kMarked[] = {kLandmarkNoseBase, 37, 45, 51};
    Layer picture;
    picture.drawing().fill(Path::rect({0, 0, kPhotoSize, kPhotoSize}), Color{0x00FF00});
    for (const int mark : kMarked) picture.drawing().fill(Path::circle(partner.points[mark] * 2, 4), Color{0xFFFF00});

    LandmarkRecord speaking = headRecord();
    // The lower lip drops by 20 on the model but not on the partner. This opens a gap between the
    // lips that must keep the photo's black.
    for (const int lowerLip : {55, 56, 57, 58, 59, 65, 66, 67}) speaking.points[lowerLip].y += 20;
    CreateVertices builder;
    const FaceModel model(blackPhoto(), 1, speaking, builder);
    SkinStack skin;
    skin.setModel(model);
    FaceChange change;
    change.setPartner(picture.rasterised({0, 0, kPhotoSize, kPhotoSize * 2 / 3}), 0.5, partner, builder);
    change.draw(skin, model);
    const auto colorAt = [&](Point at) { return rgbOf(skin.texture().pixel(toInt(at.x), toInt(at.y))); };

    FaceChange::setBlend(skin, 77);
    for (const int mark : kMarked) EXPECT_EQ(colorAt(speaking.points[mark]), 0xFFFF00) << mark;
    for (const int vertex : {287, 110, 157, kEyeCentre}) EXPECT_EQ(colorAt(model.point(vertex)), 0x00FF00) << vertex;
    EXPECT_EQ(colorAt((model.point(kUpperLipSeam) + model.point(kLowerLipSeam)) / 2), 0);
    EXPECT_EQ(colorAt(model.point(107)), 0);

    // The blend changes without another draw. Over black, the green level is the opacity itself:
    // 77 already gives the partner's full colours, and 50 gives 50 / 77, about 0.65.
    FaceChange::setBlend(skin, 50);
    EXPECT_NEAR(greenOf(colorAt(model.point(287))), 0.65 * 255, 1.5);
    FaceChange::setBlend(skin, 0);
    EXPECT_TRUE(skin.texture() == model.photo);
}

using SwappingStage = StageFixture;

TEST_F(SwappingStage, KeepsThePartnerForTheNextModelAndTakesSkinBeautyOff) {
    load();
    const Bitmap bare = nextImage();
    ed.valGageMakeupSkinBeauty = 100;
    stage.changeMakeup(gageBarNameMakeupSkinBeauty.name);
    const Bitmap softened = nextImage();
    stage.makeSimulationFaceChangeMask();
    EXPECT_TRUE(nextImage() == softened) << "nothing happens without a partner";

    stage.setSimulationFaceChange(blackPhoto(), 1, headRecord());
    EXPECT_EQ(events.back(), "Finished_Load_ModelFaceChange");
    EXPECT_FALSE(Global.bmdIconFaceChange.empty());
    EXPECT_TRUE(nextImage() == bare);
    ed.valGageSimulationFaceChange = 50;
    stage.changeFaceChangeTransparent();
    const Bitmap swapped = nextImage();
    EXPECT_FALSE(swapped == bare);

    // The new model comes up bare although the gauge is still at 50; the partner shows again when
    // the mask is made for this model.
    load();
    EXPECT_TRUE(nextImage() == bare);
    stage.makeSimulationFaceChangeMask();
    EXPECT_TRUE(nextImage() == swapped);
}

}  // namespace
}  // namespace vizlume
