/*
 * Sends finger events through a headless screen and checks which layers hear of them, and in what
 * order. The fixture nests a button in a panel, and their listeners write to one log that the
 * tests compare as a whole. Dragging and pinching are checked by the position and the zoom factor
 * that result.
 */
#include <gmock/gmock.h>

#include "platform/headless/HeadlessHost.h"

namespace vizlume {
namespace {

using testing::ElementsAre;

class Touch : public testing::Test {
protected:
    Layer& addTarget(Layer& parent, const std::string& name, const Rect& area) {
        Layer& layer = parent.add();
        // The fill is fully transparent: a layer takes touches by its shape, not by its visible
        // ink.
        layer.drawing().fill(Path::rect(area), Color{0, 0});
        // The copy capture matters, because `name` may be a temporary that is gone when the
        // listener runs.
        layer.touchBegin.listen([=, this](auto) { log.push_back("begin " + name); });
        layer.touchEnd.listen([=, this](auto) { log.push_back("end " + name); });
        layer.tap.listen([=, this](auto) { log.push_back("tap " + name); });
        return layer;
    }

    HeadlessHost host{{.width = 768, .height = 1024}};
    std::vector<std::string> log;
    // Members are initialised in the order of declaration, so the host must stand before the panel
    // and the panel before the button.
    Layer& panel = addTarget(host.screen(), "panel", {0, 0, 400, 400});
    Layer& button = addTarget(panel, "button", {100, 100, 50, 50});
};

TEST_F(Touch, BubblesFromTheFrontmostShownLayer) {
    addTarget(panel, "hidden", {0, 0, 400, 400}).setVisible(false);
    addTarget(panel, "label", {0, 0, 400, 400}).setTouchable(false);
    host.tap({120, 120});
    EXPECT_THAT(log, ElementsAre("begin button", "begin panel", "end button", "end panel", "tap button", "tap panel"));
}

TEST_F(Touch, IsNoTapOnALayerThatTheFingerLeftOrWhenCancelled) {
    host.press({120, 120});
    host.release({300, 120});
    // The button hears no end, since the finger was lifted elsewhere, but the panel lies under
    // both places and gets its tap.
    EXPECT_THAT(log, ElementsAre("begin button", "begin panel", "end panel", "tap panel"));
    log.clear();
    host.press({120, 120});
    host.screen().cancelTouches();
    EXPECT_THAT(log, ElementsAre("begin button", "begin panel", "end button", "end panel"));
}

TEST_F(Touch, ReachesNothingBeyondTheScreen) {
    addTarget(panel, "wide", {-9000, 0, 18000, 400});
    host.press({120, 120});
    // The wide layer reaches to this place, yet it is off the screen, so neither an end nor a tap
    // follows.
    host.release({-1000, 120});
    EXPECT_THAT(log, ElementsAre("begin wide", "begin panel"));
}

TEST_F(Touch, AListenerMayDestroyItsLayer) {
    // This destroys the button while its own event is being sent. Its remaining listeners must be
    // skipped while the panel is still told, and `button` must not be used afterwards.
    button.touchBegin.listen([&](auto) { panel.removeChildren(); });
    button.touchBegin.listen([&](auto) { log.push_back("too late"); });
    host.tap({120, 120});
    EXPECT_THAT(log, ElementsAre("begin button", "begin panel", "end panel", "tap panel"));
}

TEST_F(Touch, ADragFollowsItsOwnFingerWithinItsLimits) {
    panel.setScale(2);
    // The limits allow x from -20 to 80 and hold y at 0.
    Subscription drag = host.screen().drag(button, {0, {240, 240}}, {-20, 0, 100, 0});
    host.press({240, 240});
    host.press({500, 500}, 1);
    host.move({300, 290});
    host.move({600, 600}, 1);
    // Finger 0 went 60 across the stage, which is 30 in a panel of scale 2. Finger 1 has no say.
    EXPECT_NEAR(button.x(), 30, 1e-9);
    EXPECT_EQ(button.y(), 0);
    host.move({900, 240});
    EXPECT_EQ(button.x(), 80);
    drag.cancel();
    host.move({240, 240});
    EXPECT_EQ(button.x(), 80);
}

TEST_F(Touch, TwoFingersPinchInGestureInputAndStillEnd) {
    double spread = 1;
    panel.zoom.listen([&](double factor) { spread *= factor; });
    host.press({200, 300});
    host.press({250, 300}, 1);
    host.move({260, 300}, 1);
    EXPECT_EQ(spread, 1);
    host.screen().setInputMode(Screen::InputMode::Gesture);
    host.move({140, 300});
    host.move({320, 300}, 1);
    // The fingers are 60 apart when the mode changes, then 120, then 180: factors of 2 and 1.5.
    EXPECT_NEAR(spread, 3, 1e-9);
    log.clear();
    host.tap({120, 120});  // The first finger comes down anew, which ends its old touch.
    EXPECT_THAT(log, ElementsAre("end panel"));
}

}  // namespace
}  // namespace vizlume
