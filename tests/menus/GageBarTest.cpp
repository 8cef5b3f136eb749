/*
 * Plays touches and time on two bars, one that runs from -100 to 100 and a makeup bar that runs
 * from 0 to 100, and checks the values that reach ED and the events that go with them. events()
 * empties the record, so each expectation covers only what happened since the call before it.
 */
#include "menus/controls/ButtonFlat.h"
#include "menus/controls/GageBar.h"
#include "menus/controls/GageBarMakeup.h"
#include "tests/menus/MenuFixture.h"

namespace vizlume {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// On a tablet, so that neither the bars' coordinates nor their lengths are those of the design area.
class Bars : public testing::Test, public MenuFixture {
protected:
    Bars() : MenuFixture({.width = 1536, .height = 2048}) {
        aging.setPosition(-60, 100);
        lashes.setY(300);
    }

    // The fixture is a base class, so root and ed exist before these members are initialised.
    GageBar& aging = root.add<GageBar>(ed, GageBar::Settings{&gageBarNameSimulationAging});
    GageBarMakeup& lashes = root.add<GageBarMakeup>(ed, gageBarNameMakeupEyeLashes, "Lashes");
    const std::string agingChanged = "Changed_Gage_gageBarNameSimulationAging";
    const std::string lashesChanged = "Changed_Gage_gageBarNameMakeupEyeLashes";
};

TEST_F(Bars, ADragKeepsItsGripCutsTowardZeroAndStopsAtTheEnds) {
    // The finger lands beside the thumb's centre and keeps that distance, so the value must follow
    // the thumb and not the finger. The 500 added on release shows that height doesn't matter.
    const Point grip{20, -10};
    for (const auto& [to, value] : {std::pair{-39.8, -39}, {-40.2, -40}, {39.8, 39}, {130, 100}, {-130, -100}}) {
        host.press(aging.thumbPoint() + grip);
        host.release(aging.pointOf(to) + grip + Point{0, 500});
        EXPECT_EQ(ed.valGageSimulationAging, value);
        EXPECT_THAT(events(), ElementsAre(agingChanged));
    }
}

TEST_F(Bars, ADragCommitsOnceASecond) {
    host.press(aging.thumbPoint());
    host.move(aging.pointOf(30.5));
    // The first commit falls between 19.5 and 20.5 frames after the press.
    host.advance(19.5 * kFrame);
    EXPECT_EQ(ed.valGageSimulationAging, 0);
    host.advance(kFrame);
    EXPECT_EQ(ed.valGageSimulationAging, 30);
    host.advance(2000);
    // Two more commits come while the finger rests, although the value is still 30.
    EXPECT_EQ(events().size(), 3);

    // The release commits by itself and ends the repetition, so the next two seconds add no event.
    host.release(aging.pointOf(60.5));
    host.advance(2000);
    EXPECT_EQ(ed.valGageSimulationAging, 60);
    EXPECT_EQ(events().size(), 1);
}

TEST_F(Bars, ATouchOnTheTrackCommitsAtOnceAndDragsNothing) {
    host.press(aging.pointOf(-75.5));
    EXPECT_EQ(ed.valGageSimulationAging, -75);
    host.release(aging.pointOf(50));
    // The thumb stays at the exact point touched, while the value was cut to -75.
    EXPECT_NEAR(aging.thumbPoint().x, aging.pointOf(-75.5).x, 1e-6);
    EXPECT_THAT(events(), ElementsAre(agingChanged));

    tapOn(*shownLayers<ButtonFlat>(aging).at(0));
    EXPECT_EQ(ed.valGageSimulationAging, 0);
    EXPECT_EQ(aging.thumbPoint(), aging.pointOf(0));
}

TEST_F(Bars, EveryValueThatIsSetIsExactAndSurvivesATouchOnTheThumb) {
    for (int value = 0; value <= 100; ++value) {
        lashes.setValue(value);
        ASSERT_EQ(ed.valGageMakeupEyeLashes, value);
        // A value that came back from the thumb's place as 56.9999 would be cut to 56, so the way
        // there and back must not lose anything.
        host.tap(lashes.thumbPoint());
        ASSERT_EQ(ed.valGageMakeupEyeLashes, value);
    }
    events();
    lashes.setValue(101);
    // Values out of range are ignored, not clamped: -1 leaves 100 and not 0.
    lashes.setValue(-1);
    EXPECT_EQ(ed.valGageMakeupEyeLashes, 100);
    EXPECT_THAT(events(), IsEmpty());
}

TEST_F(Bars, AMakeupResetRestoresColourAndShapeAtOnceAndEndsADragALittleLater) {
    ed.pickedColorEyeLashes = 0xCA7D21;
    ed.pickedShapeIdxEyeLashes = 3;
    lashes.setValue(80);
    events();

    tapOn(*shownLayers<ButtonFlat>(lashes).at(0));
    EXPECT_EQ(ed.pickedColorEyeLashes, 0x000000);
    EXPECT_EQ(ed.pickedShapeIdxEyeLashes, 0);
    EXPECT_THAT(events(), ElementsAre("Deactivate_ListPanel_EyeLashes"));

    host.press(lashes.thumbPoint());
    host.advance(99);
    // The strength outlives the reset by about 100 ms. When it drops, the drag ends with it, so
    // the release at 50 writes nothing.
    EXPECT_EQ(ed.valGageMakeupEyeLashes, 80);
    host.advance(2);
    host.release(lashes.pointOf(50));
    EXPECT_EQ(ed.valGageMakeupEyeLashes, 0);
    EXPECT_THAT(events(), ElementsAre(lashesChanged));
}

TEST_F(Bars, TheShapeButtonIgnoresAnIndexThatItLacks) {
    const Layer& button = *shownLayers<ButtonEnbosBitmap>(lashes).at(0);
    const auto lookWith = [&](int index) {
        lashes.updateShape(index);
        return button.rasterised({0, 0, 50, 50});
    };
    const Bitmap first = lookWith(0);
    const Bitmap last = lookWith(4);
    EXPECT_NE(last, first);
    EXPECT_EQ(lookWith(5), last);
    // The last picture was showing, so falling back to the first one would be noticed here.
    EXPECT_EQ(lookWith(-1), last);
}

}  // namespace
}  // namespace vizlume
