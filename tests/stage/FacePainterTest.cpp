#include "motion/MotionEye.h"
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

TEST_F(Painting, AShutEyeHidesTheLightMarginOfItsLowerLid) {
    load();
    const FacePose rest = stage.model()->rest;
    // The wet margin: a white band from the lower lid's edge a third of the way down to its lashes.
    Bitmap margin = basePhoto();
    for (const Side side : kSides) {
        for (int column = 0; column + 1 < kLowerLid.size(); ++column) {
            const Point from = rest.point(onSide(side, kLowerLid[column]));
            const Point to = rest.point(onSide(side, kLowerLid[column + 1]));
            const double depth = rest.point(onSide(side, kLowerLidEdgeRow[column])).y - from.y;
            Canvas(margin).fill(
                Path::rect({std::min(from.x, to.x), std::max(from.y, to.y) + 0.5, std::abs(to.x - from.x), depth / 3}),
                Color{0xFFFFFF});
        }
    }
    load(margin);
    const auto whiteIn = [&](const FacePose& pose) {
        Drawing face;
        FacePainter().draw(face, *stage.model(), pose, {}, stage.model()->photo);
        Bitmap shown(margin.width(), margin.height(), kBlue);
        Canvas canvas(shown);
        face.replay(canvas);
        return std::ranges::count_if(shown.pixels(), [](Pixel pixel) {
            return redOf(pixel) > 235 && greenOf(pixel) > 235 && blueOf(pixel) > 235;
        });
    };
    FacePose shut = rest;
    MotionEye(shut.positions, 3, 0);
    EXPECT_GT(whiteIn(rest), 80);
    EXPECT_LT(whiteIn(shut), whiteIn(rest) / 4);
}

}  // namespace
}  // namespace vizlume
