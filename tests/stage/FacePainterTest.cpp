#include "platform/Canvas.h"
#include "platform/Numbers.h"
#include "stage/FacePainter.h"
#include "tests/stage/StageFixture.h"

namespace vizlume {
namespace {

constexpr Pixel kBlue = makePixel(0x0000FF);

class Painting : public StageFixture {
protected:
    /// Down the middle of a wide-open mouth, how many pixels are white: the photo's teeth or the drawn upper ones.
    int teethInSurprise(HeadTurn turn = {}) {
        load(photo, record);
        Global.lastPickedExpressionsName = Lang.strIconMenuExpressionsSurprise;
        stage.setIteratorExpressions(12);
        drawFrames();
        FacePose pose = stage.pose();
        turnHead(pose, turn, stage.model()->zPosMax);
        Drawing face;
        FacePainter().draw(face, *stage.model(), pose, turn, photo);
        Bitmap shown = photo;
        Canvas canvas(shown);
        face.replay(canvas);
        int white = 0;
        for (int y = 0; y < shown.height(); ++y) white += greenOf(shown.pixel(shown.width() / 2 + 8, y)) > 170;
        return white;
    }

    Bitmap photo{basePhoto().width(), basePhoto().height(), kBlue};
    LandmarkRecord record = baseRecord();
};

TEST_F(Painting, TheTeethAreAsLongInANodAndWhetherTheMouthsCornersRiseOrDroop) {
    const int level = teethInSurprise();
    EXPECT_GT(level, 5);
    for (const double pitch : {-15, 10}) EXPECT_NEAR(teethInSurprise({.zenith = pitch}), level, 4) << pitch;
    for (const double droop : {-14, 14}) {
        for (const int corner : {48, 54, 60, 64}) record.points[corner].y = baseRecord().points[corner].y + droop;
        EXPECT_NEAR(teethInSurprise(), level, 2) << droop;
    }
}

TEST_F(Painting, TheTeethOfASmilingPhotoShowOnce) {
    constexpr int kTeeth = 24;
    for (const int landmark : {55, 56, 57, 58, 59, 65, 66, 67}) record.points[landmark].y += kTeeth;
    const Point top = record.points[62];
    Canvas(photo).fill(Path::rect({top.x - 30, top.y, 60, kTeeth}), Color{0xFFFFFF});
    EXPECT_NEAR(teethInSurprise(), kTeeth, 3);
}

TEST_F(Painting, APaddedPhotoKeepsItsStraightEdgesWhileTheHeadTurns) {
    const Point nose = record.points[kLandmarkNoseBase];
    load(Bitmap(700, 900, kBlue).cropped({350 - toInt(nose.x), 500 - toInt(nose.y), photo.width(), photo.height()}));
    const Bitmap still = stage.getImage();
    stage.startFaceMotion();
    host.press({500, 500});
    for (int frame = 0; frame < 16; ++frame) {
        host.move({1.0 + frame % 2, 1900});
        drawFrames();
    }
    const Bitmap turned = stage.getImage();
    ASSERT_EQ(turned.rect(), still.rect());
    EXPECT_EQ(std::ranges::count(turned.pixels(), kWhite), 0);
}

}  // namespace
}  // namespace vizlume
