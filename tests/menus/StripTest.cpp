/*
 * Drives a scrolling row of buttons one frame at a time and checks when a touch is a tap, a drag
 * or a flick, and where the row comes to rest. offset() reads the row's place from its first
 * button: 0 at the start, negative once the row has moved left. The speed of a flick depends on
 * frames, so swipe() spends exactly one frame on each move. The last tests cover rows that are too
 * short to scroll.
 */
#include "menus/controls/GroupFrame.h"
#include "menus/panels/ButtonPanels.h"
#include "tests/menus/MenuFixture.h"

namespace vizlume {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The expressions row, which is several screens wide.
class Strip : public testing::Test, public MenuFixture {
protected:
    /// How far the row is from its start.
    double offset() const { return buttons[0]->toStage({}).x - 120; }

    /// Moves the finger by `step` once a frame, and lifts it.
    void swipe(Point from, double step, int frames) {
        host.press(from);
        for (int i = 0; i < frames; ++i) {
            host.advance(kFrame);
            from.x += step;
            host.move(from);
        }
        host.release(from);
    }

    PMenuBottomExpressions& row = root.add<PMenuBottomExpressions>(ed);
    // Collected once, in row order; the pointers stay usable because the row keeps its buttons.
    std::vector<ButtonIcon*> buttons = shownLayers<ButtonIcon>(row);
};

TEST_F(Strip, TheGapsStayEqualWhereALabelIsWiderThanItsPicture) {
    // Without a wide label the equal gaps below would prove nothing.
    ASSERT_TRUE(std::ranges::any_of(buttons, [](const ButtonIcon* button) { return button->width() > 120; }));
    for (size_t i = 1; i < buttons.size(); ++i) {
        EXPECT_DOUBLE_EQ(buttons[i]->bounds().x - buttons[i - 1]->bounds().right(), 70) << i;
    }
}

TEST_F(Strip, ATapCountsUntilTheFingerHasMovedAHundredthOfTheWidth) {
    const Point smile = buttons[0]->stageBounds().centre();
    // A hundredth of 1080 is 10.8, so 10 pixels still make a tap and 11 don't.
    swipe(smile, -1, 10);
    EXPECT_THAT(events(), ElementsAre(buttonEvent("Expressions", Lang.strIconMenuExpressionsSmile)));
    host.advance(1000);

    swipe(smile, -1, 11);
    EXPECT_THAT(events(), IsEmpty());
}

TEST_F(Strip, ASlowDragLeavesTheRowWhereTheFingerLetGoEvenOffTheStrip) {
    host.press({900, 100});
    for (int x = 895; x >= 600; x -= 5) {
        host.advance(kFrame);
        host.move({double(x), 100});
        ASSERT_DOUBLE_EQ(offset(), x - 900);
    }
    host.release({600, 900});
    host.advance(1000);
    // The finger's last moves were too slow for a glide, so the row stays at 600 - 900 = -300.
    EXPECT_DOUBLE_EQ(offset(), -300);

    tapOn(*buttons[3]);
    EXPECT_THAT(events(), ElementsAre(buttonEvent("Expressions", Lang.strIconMenuExpressionsSpeak)));
}

TEST_F(Strip, AFlickGoesOnForFifteenFramesOfItsSpeed) {
    struct Case {
        double step;
        int frames;
        double speed;
    };
    // The way of the last eight moves is spread over the frames of the whole touch, and the speed is capped at 50.
    for (const Case& each : {Case{-40, 5, -32}, Case{-30, 16, -15}, Case{-200, 3, -50}, Case{-20, 16, 0}}) {
        row.resetPositions();
        swipe({900, 100}, each.step, each.frames);
        host.advance(3000);
        // For 16 moves of -30 the last eight cover -240, which over 16 frames is a speed of -15,
        // and the row ends near -480 - 225 = -705. Moves of -20 come to only -10, which starts no
        // glide.
        EXPECT_NEAR(offset(), each.step * each.frames + 15 * each.speed, 15) << each.step;
    }
    EXPECT_THAT(events(), IsEmpty());
}

TEST_F(Strip, ATouchStopsAGlideAndPressesNothing) {
    swipe({900, 100}, -100, 3);
    host.advance(4 * kFrame);
    const double stoppedAt = offset();
    // This touch is spent on stopping the row; only the next one presses the button.
    tapOn(*buttons[5]);
    host.advance(1000);
    EXPECT_DOUBLE_EQ(offset(), stoppedAt);
    EXPECT_THAT(events(), IsEmpty());

    tapOn(*buttons[5]);
    EXPECT_EQ(events().size(), 1);
}

TEST_F(Strip, TheRowComesBackFromBeyondEitherEnd) {
    swipe({200, 100}, 100, 6);
    // The finger went 600 to the right, but the first button is held with its left edge at 270.
    EXPECT_DOUBLE_EQ(offset(), 2 * 135 - 120);
    host.advance(3000);
    EXPECT_NEAR(offset(), 0, 15);

    // Each flick covers 750 by finger and up to 15 x 50 = 750 by gliding, so five are enough to
    // reach the end.
    for (int i = 0; i < 5; ++i) {
        swipe({900, 100}, -250, 3);
        host.advance(3000);
    }
    EXPECT_NEAR(buttons.back()->stageBounds().right(), 1080 - 135, 15);
    row.resetPositions();
    EXPECT_EQ(offset(), 0);
}

TEST_F(Strip, TheEdgeFadesTakeTheirTouches) {
    // The touch begins at the right edge and moves well into the row, yet the row doesn't follow:
    // where it begins decides.
    swipe({1050, 100}, -50, 6);
    host.tap({1050, 100});
    host.advance(1000);
    EXPECT_EQ(offset(), 0);
    EXPECT_THAT(events(), IsEmpty());
}

TEST_F(Strip, TheMakeupRowNeverMovesAndSwallowsNoTap) {
    const ButtonIcon& lips = *shownLayers<ButtonIcon>(root.add<PMenuBottomMakeup>(ed)).back();
    const Rect before = lips.stageBounds();
    // These 30 pixels would cancel a tap in a row that scrolls.
    swipe(before.centre(), -10, 3);
    host.advance(1000);
    EXPECT_EQ(lips.stageBounds(), before);
    EXPECT_THAT(events(), ElementsAre(buttonEvent("Makeup", Lang.strIconMenuMakeupLipsMakeup)));
}

TEST_F(Strip, SpreadsAShortRowAndFramesAGroup) {
    PMenuSlider& strip = root.add<PMenuSlider>(host, PMenuSlider::Settings{});
    std::vector<Layer*> items;
    for (int i = 0; i < 4; ++i) {
        items.push_back(&strip.putIconMenu(std::make_unique<Image>(Bitmap(100, 100))));
        EXPECT_EQ(items.back()->bounds(), (Rect{120.0 + 170 * i, 30, 100, 100}));
    }
    strip.sortIconMenu();
    // A group needs at least two items, and both indices must exist, so of these three calls only
    // the last adds a frame.
    strip.surroundMenu(1, 1, "one is no group");
    strip.surroundMenu(1, 4, "there is no fifth");
    strip.surroundMenu(1, 2, "two");

    // The gap is (1080 - 4 x 100 - 2 x 120) / 4 = 110.
    EXPECT_THAT((std::array{items[0]->x(), items[1]->x(), items[2]->x(), items[3]->x()}),
                ElementsAre(120, 360, 570, 750));
    const auto frames = shownLayers<GroupFrame>(strip);
    ASSERT_EQ(frames.size(), 1);
    // An even spread alone would put the middle two at 330 and 540; as a group they stand 30
    // further right. The frame runs from 325 to 705, which is 35 beyond them on either side.
    EXPECT_EQ(frames[0]->transform().mapRect(frames[0]->drawing().bounds()), (Rect{325, 15, 380, 160}.expanded(2, 2)));
}

TEST_F(Strip, AButtonLooksPressedUntilTheFingerLiftsAnywhere) {
    const auto look = [&] { return row.rasterised({0, 0, 400, 190}); };
    const Bitmap normal = look();
    const Point smile = buttons[0]->stageBounds().centre();
    host.press(smile);
    EXPECT_NE(look(), normal);
    // Lifting the finger below the strip restores the look but presses nothing.
    host.release({smile.x, 900});
    EXPECT_EQ(look(), normal);
    EXPECT_THAT(events(), IsEmpty());
}

}  // namespace
}  // namespace vizlume
