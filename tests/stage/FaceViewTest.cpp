/*
 * Checks how a photo is scaled and placed on a screen of 1080 by 1920, first on the view alone and
 * then through fingers on the stage. The view has three presets, the face, a close-up of 1.7 times
 * that and the whole photo, and pinching moves between the outer two. On the stage, taps and
 * pinches change the view, while a moving finger steers head and eyes and sets the fix mode for a
 * while.
 */
#include "tests/geometry/Fixtures.h"
#include "tests/stage/StageFixture.h"

namespace vizlume {
namespace {

class View : public DeviceFixture {
protected:
    /// The face view has the scale 2, and the whole photo 0.5.
    View() { view.setSubject({.size = {2160, 1000}, .anchor = {1000.3, 400}, .faceLength = 270}); }

    void expectView(double scale, Point offset) {
        EXPECT_NEAR(view.scale(), scale, 1e-9);
        EXPECT_THAT(view.offset(), isAt(offset));
    }

    FaceView view;
};

TEST_F(View, CyclesThroughItsPresetsAcrossModels) {
    // The anchor lands at (540, 640), so the vertical offset is 640 - 400 * 2 = -160. The whole
    // photo is centred instead: (1920 - 1000 * 0.5) / 2 = 710.
    expectView(2, {-1460, -160});
    for (int round = 0; round < 2; ++round) {
        view.setSizeFigure();
        expectView(3.4, {-2861, -720});
        view.setSizeFigure();
        expectView(2, {-1460, -160});
        view.setSizeFigure();
        expectView(0.5, {0, 710});
        view.setSizeFigure();
        expectView(2, {-1460, -160});
    }
    view.setSizeFigure();
    // The subject changes while the close-up is shown, and the cycle goes on from there: next
    // comes the new face view, 540 / 180 = 3, then the whole photo.
    view.setSubject({.size = {540, 540}, .anchor = {270, 200}, .faceLength = 180});
    view.setSizeFigure();
    expectView(3, {-270, 40});
    view.setSizeFigure();
    expectView(2, {0, 420});
}

TEST_F(View, PinchesBetweenTheWholePhotoAndTheCloseUp) {
    // The scale follows the square root of the factor: 2.25 takes it from 2 to 2 * 1.5 = 3.
    view.zoom(2.25);
    expectView(3, {-2460, -560});
    view.zoom(100);
    expectView(3.4, {-2861, -720});
    view.zoom(1e-4);
    expectView(0.5, {0, 710});
    view.zoom(6.25);
    expectView(1.25, {-760, 237});  // halfway between the anchored (-710, 140) and the centred (-810, 335)
}

TEST_F(View, StaysSteadyOnAPhotoThatIsAllFace) {
    // The whole photo would need 1080 / 600 = 1.8, more than the close-up's 1.7. The limits are
    // the wrong way round here, and the scale has to stay at 1.7 whichever way the fingers go.
    view.setSubject({.size = {600, 600}, .anchor = {300, 200}, .faceLength = 540});
    for (const double factor : {0.5, 0.5, 2.0}) {
        view.zoom(factor);
        expectView(1.7, {30, 300});
    }
    // The face view and the whole photo both have the scale 1, which leaves no span to blend over.
    // The anchor decides: 640 - 200 = 440, where centring would give 420.
    view.setSubject({.size = {1080, 1080}, .anchor = {540, 200}, .faceLength = 540});
    view.zoom(0.5);
    expectView(1, {0, 440});
}

class Fingers : public StageFixture {
protected:
    Fingers() { load(); }

    /// Against the face view.
    double magnification() { return stage.view().scale() * stage.model()->faceLength / 540; }

    static constexpr Point kSpot{500, 900};
};

TEST_F(Fingers, OnlyAQuickSecondTapChangesTheView) {
    host.tap(kSpot);
    host.advance(600);
    host.tap(kSpot);
    EXPECT_DOUBLE_EQ(magnification(), 1);
    host.advance(400);
    host.tap(kSpot);
    host.tap(kSpot);
    // The last three taps make one change between them; a second one would lead back to the face
    // view at 1.
    EXPECT_DOUBLE_EQ(magnification(), 1.7);
    EXPECT_FALSE(Global.isFixMode);
}

TEST_F(Fingers, TwoOfThemPinchForTwoSeconds) {
    host.press(kSpot);
    host.press(kSpot + Point{0, 100}, 1);
    // The fingers' distance grows from 100 to 144, and the square root of 1.44 is 1.2.
    host.move(kSpot + Point{0, 144}, 1);
    EXPECT_NEAR(magnification(), 1.2, 1e-9);
    EXPECT_FALSE(Global.isFixMode);
    host.advance(2001);
    host.move(kSpot + Point{0, 400}, 1);
    EXPECT_NEAR(magnification(), 1.2, 1e-9);
    EXPECT_TRUE(Global.isFixMode);
}

TEST_F(Fingers, OneThatLiftsOverAMenuIsNotTakenForStillDown) {
    // The layer covers the lower part of the screen, so the finger goes down on the stage and
    // lifts over something else. If it still counted as down, the taps after it would be second
    // fingers.
    host.screen().add().drawing().fill(Path::rect({0, 1500, 1080, 420}), Color{});
    host.press(kSpot);
    host.release({500, 1600});
    host.tap(kSpot);
    host.tap(kSpot);
    EXPECT_DOUBLE_EQ(magnification(), 1.7);
}

TEST_F(Fingers, HeadAndEyesFollowAMovingOneForHalfASecondMore) {
    const FacePose& rest = stage.model()->rest;
    const auto shiftOf = [&](int vertex) { return stage.pose().point(vertex) - rest.point(vertex); };
    stage.startFaceMotion();
    host.press(kSpot);
    for (const double x : {1070.0, 10.0}) {
        for (int frame = 0; frame < 24; ++frame) {
            // The alternating height makes each call a real movement, as a finger at rest would
            // not keep the head following.
            host.move({x, 960.0 + frame % 2});
            drawFrames();
        }
        const double toward = x > 540 ? 1 : -1;
        EXPECT_GT(shiftOf(kNoseTip).x * toward, 40);
        // Measured against the eye's corner, so that the shift that comes from the turning head
        // does not count.
        EXPECT_GT((shiftOf(kEyeCentre) - shiftOf(kInnerEyeCorner)).x * toward, 5);
    }
    host.advance(440);
    EXPECT_TRUE(Global.isFixMode);
    host.advance(61);
    EXPECT_FALSE(Global.isFixMode);
}

}  // namespace
}  // namespace vizlume
