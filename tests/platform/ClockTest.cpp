/*
 * Checks signals, timers, frames and tweens against a time that moves only when the test advances
 * it, so due times can be compared exactly.
 */
#include <gmock/gmock.h>

#include "platform/headless/HeadlessHost.h"

namespace vizlume {
namespace {

using testing::ElementsAre;

TEST(Signal, ListenersMayComeAndGoWhileItRuns) {
    Signal<int> signal;
    std::string calls;
    Subscription first, second, late;
    // The first emission gives 1 and 3: the cancelled 2 is skipped and late has to wait for the
    // second, which gives 3 and L. The running listener still finishes after cancelling itself.
    first = signal.connect([&](int) {
        first.cancel();
        second.cancel();
        late = signal.connect([&](int) { calls += 'L'; });
        calls += '1';
    });
    second = signal.connect([&](int) { calls += '2'; });
    signal.listen([&](int) { calls += '3'; });
    signal.emit(0);
    signal.emit(0);
    EXPECT_EQ(calls, "133L");
}

TEST(Clock, TimersComeInOrderAndDieWithTheirSubscriptions) {
    HeadlessHost host;
    Clock& clock = host.clock();
    std::vector<double> calls;
    const auto note = [&] { calls.push_back(clock.now()); };
    Subscription late = clock.after(300, note);
    const Subscription second = clock.after(200, note);
    const Subscription once = clock.after(150, note);
    // The returned Subscription dies at once and takes its timer along, so the earliest one left
    // is at 150.
    static_cast<void>(clock.after(50, note));
    EXPECT_TRUE(clock.isBusy(150));
    EXPECT_FALSE(clock.isBusy(149));
    host.advance(250);
    EXPECT_FALSE(once.active());
    late = {};
    host.advance(250);
    EXPECT_THAT(calls, ElementsAre(150, 200));
}

TEST(Clock, ATimerThatHasRunLetsGoOfWhatItHeld) {
    HeadlessHost host;
    const auto photo = std::make_shared<int>();
    const Subscription kept = host.clock().after(10, [photo] {});
    host.advance(10);
    // The spent timer must drop its callback although kept still lives, which leaves photo as the
    // sole owner.
    EXPECT_EQ(photo.use_count(), 1);
}

TEST(Clock, FramesFollowTheRateAndAreNotMadeUpFor) {
    double time = 0;
    Clock clock([&] { return time; }, 0);
    int frames = 0;
    clock.frame.listen([&] { ++frames; });
    const auto runFor = [&](int milliseconds, int step) {
        for (frames = 0; milliseconds > 0; milliseconds -= step) time += step, clock.runDue();
        return frames;
    };
    EXPECT_EQ(runFor(1010, 1), 24);
    // Each step runs the clock once, so two steps of 500 ms yield two frames, not the 24 that fit
    // into a second.
    EXPECT_EQ(runFor(1000, 500), 2);
    clock.setFrameRate(0.01);
    EXPECT_EQ(runFor(99'000, 10), 0);
    clock.setFrameRate(24);
    EXPECT_EQ(runFor(50, 1), 1);
}

TEST(Clock, ATweenEndsExactlyOnTimeAndValue) {
    HeadlessHost host;
    double value = 10, doneAt = 0;
    const Subscription tween = host.clock().tween(
        10, 20, 290, easeOutExpo, [&](double now) { value = now; }, [&] { doneAt = host.clock().now(); });
    host.advance(60);
    // 17 fits the easing at about 50 ms: 10 + 10 * (1 - 2^(-500 / 290)) is 16.97, whereas 60 ms
    // would give 17.6.
    EXPECT_NEAR(value, 17, 0.1);
    EXPECT_TRUE(host.clock().isBusy(100));
    host.advance(1000);
    EXPECT_EQ(value, 20);
    EXPECT_EQ(doneAt, 290);
    EXPECT_FALSE(tween.active());
}

}  // namespace
}  // namespace vizlume
