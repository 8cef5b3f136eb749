#include "app/common/HubList.h"
#include "app/common/Lang.h"
#include "app/common/PWaitingAnalysing.h"
#include "platform/Numbers.h"
#include "tests/app/frame/App.h"

namespace vizlume {
namespace {

using namespace testing;

class HandOver : public App {
protected:
    HandOver() {
        // Small, since every frame is looked at.
        setup.width = 270;
        setup.height = 480;
    }

    /// Runs the next frame or timer that falls due, as a host does before it shows the screen again.
    void runNextEvent() {
        const Clock& clock = host().clock();
        host().advance(std::max(clock.nextDue() - clock.now(), 0.0));
    }

    /// Whether the middle of the face view, which every face covers, shows more than the bare white backdrop.
    bool showsAFace() {
        const Bitmap screen = host().screenshot();
        const Matrix& toPixels = host().screen().toPixels();
        const double width = Global.stageWidth, top = Global.stageHeight / 3.0;
        const Point from = toPixels.map(stage().toStage({width * 3 / 8, top}));
        const Point to = toPixels.map(stage().toStage({width * 5 / 8, top + width / 4}));
        int white = 0, all = 0;
        for (int y = toInt(from.y); y < toInt(to.y); ++y) {
            for (int x = toInt(from.x); x < toInt(to.x); ++x, ++all) white += rgbOf(screen.pixel(x, y)) == 0xFFFFFF;
        }
        return all > 0 && 2 * white < all;
    }
};

TEST_F(HandOver, NoFrameShowsAnEmptyStageBetweenPleaseWaitAndTheNewFace) {
    enum class Motion { Running, Stopped, InTheBackground };
    const std::pair<Motion, const char*> motions[] = {
        {Motion::Running, "motion running"},
        {Motion::Stopped, "motion stopped"},
        // No frame is worked there, stopped or not.
        {Motion::InTheBackground, "in the background"},
    };
    const std::pair<const char*, const char*> roads[] = {
        {"start", ""},
        {"pick", "settle; tap strIconMenuModel; settle; tap strIconMenuModelPhoto"},
        {"history", "settle; tap strIconMenuModel; settle; tap strIconMenuModelHistory; tile 0"},
    };
    launch();
    pickPhoto(portrait);  // into the history
    for (const auto& [road, commands] : roads) {
        for (const auto& [motion, motionName] : motions) {
            SCOPED_TRACE(std::string(road) + ", " + motionName);
            launch();
            // At start the overlay takes the touches, so the switch is worked through the hub.
            if (motion == Motion::Stopped) driver().ed().dispatchEvt(buttonEvent("Top", Lang.strIconMenuTopMotion));
            host().picker().next = portrait;
            run(commands);
            if (motion == Motion::InTheBackground) host().deactivated.emit();
            const Bitmap oldPhoto = stage().model() ? stage().model()->photo : Bitmap();

            const PWaitingAnalysing& overlay = *screens().spWaitingAnalysing;
            bool hasWaited = false;
            std::optional<double> overlayDownAt;
            bool isDrawnAfterTheWait = false;
            const Subscription frames = stage().faceDrawn.connect([&] { isDrawnAfterTheWait = bool(overlayDownAt); });
            // Up to the first frame that is worked for the new face; in the background, for longer than the stopped
            // motion rests between two.
            const auto isOver = [&] {
                if (motion != Motion::InTheBackground) return isDrawnAfterTheWait;
                return overlayDownAt && host().clock().now() > *overlayDownAt + 1000;
            };
            std::vector<double> emptyAt;
            const double limit = host().clock().now() + 10'000;
            while (!isOver()) {
                ASSERT_LT(host().clock().now(), limit) << "the new face does not come";
                runNextEvent();
                hasWaited = hasWaited || overlay.visible();
                if (overlay.visible()) {
                    overlayDownAt.reset();
                } else if (hasWaited && !overlayDownAt) {
                    overlayDownAt = host().clock().now();
                }
                if (!overlay.visible() && !showsAFace()) emptyAt.push_back(host().clock().now());
            }
            EXPECT_THAT(emptyAt, IsEmpty()) << "milliseconds at which the stage is empty";
            ASSERT_TRUE(stage().model());
            EXPECT_NE(stage().model()->photo, oldPhoto);

            if (motion == Motion::InTheBackground) host().activated.emit();
            run("settle");
            EXPECT_TRUE(showsAFace());
            EXPECT_THAT(takeAlerts(), IsEmpty());
        }
    }
}

}  // namespace
}  // namespace vizlume
