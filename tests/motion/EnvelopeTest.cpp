/*
 * Pins down the strength, from 0 to 100, that an expression has at each frame, given its label and
 * the number of frames left. Time therefore runs downwards, and play() lists the values in the
 * order in which they would be seen. The labels in Lang and the flag Global.isFixMode are shared
 * by the whole program, so the fixture sets the labels before each test and restores both
 * afterwards.
 */
#include <gmock/gmock.h>

#include "app/common/Global.h"
#include "app/common/Lang.h"
#include "motion/GetExpressionsEffectValue.h"
#include "platform/Numbers.h"

namespace vizlume {
namespace {

using testing::ElementsAre;
using Effect = GetExpressionsEffectValue;

/// Every expression is labelled with its own name.
class Envelope : public testing::Test {
protected:
    Envelope() {
        constexpr std::string_view kPrefix = "strIconMenuExpressions";
        for (const auto& [name, id] : langIds()) {
            // The name without its prefix becomes the label, such as Wink for
            // strIconMenuExpressionsWink, so the keys below depend on no language.
            if (name.starts_with(kPrefix)) Lang.*id = name.substr(kPrefix.size());
        }
    }
    ~Envelope() override {
        Lang = {};
        Global.isFixMode = false;
    }

    // The total time is in seconds at 24 frames each: 4 seconds are 96 frames.
    static int framesOf(std::string_view key) { return toInt(Effect::getTotalTime(key) * 24); }

    static std::vector<int> play(std::string_view key, int from, int to) {
        std::vector<int> values;
        // Both ends are included. The counter is signed, so that it can pass 0 and end the loop.
        for (int left = from; left >= to; --left) values.push_back(Effect::execute(key, left));
        return values;
    }
};

TEST_F(Envelope, RisesHoldsAndFalls) {
    // This one lasts 14 frames, so with 15 left it hasn't begun. It holds 100 from 7 to 5 frames
    // left and is back at 0 with one left.
    EXPECT_THAT(play("SpeakMouthO", 15, 0), ElementsAre(0, 5, 19, 33, 47, 61, 75, 88, 100, 100, 100, 83, 62, 41, 0, 0));
    EXPECT_THAT(play("Wink", 7, 1), ElementsAre(8, 50, 91, 100, 100, 83, 0));
    EXPECT_THAT(play("Angry", 92, 84), ElementsAre(0, 2, 16, 30, 44, 58, 72, 86, 100));
    EXPECT_THAT(play("Fear", 64, 60), ElementsAre(16, 37, 58, 79, 100));
    EXPECT_THAT(play("No", 48, 43), ElementsAre(0, 20, 41, 62, 83, 100));
    // The peak comes with 12 frames left. Each step is a twelfth of 100 with the fraction cut: two
    // steps are 16.67 and give 16.
    EXPECT_THAT(play("Yes", 24, 1), ElementsAre(0, 8, 16, 25, 33, 41, 50, 58, 66, 75, 83, 91, 100, 91, 83, 75, 66, 58,
                                                50, 41, 33, 25, 16, 0));
}

TEST_F(Envelope, TremblesWhileCryingAndLaughing) {
    EXPECT_THAT(play("Crying", 96, 86), ElementsAre(90, 90, 100, 100, 100, 90, 90, 80, 80, 80, 90));
    EXPECT_THAT(play("Laugh", 84, 78), ElementsAre(90, 80, 80, 90, 100, 100, 90));
    // The second variant stays at 100 where the first swings between 80 and 100.
    EXPECT_THAT(play("Crying2", 96, 12), testing::Each(100));
}

TEST_F(Envelope, LastsItsFramesAndHoldsFixModeOnlyWhereItSteersTheHead) {
    const struct {
        int frames;
        bool steers;
        std::vector<std::string_view> keys;
    } cases[] = {
        {96, false, {"Joy", "Joy2", "Drowsiness", "Drowsiness2", "Pain", "Pain2"}},
        {96, false, {"Smile", "SmileOpen", "Shy", "Sadness"}},
        {91, false, {"Angry", "Angry2", "Disgust", "Disgust2", "Laugh"}},
        {108, false, {"Crying", "Crying2"}},
        {88, false, {"Scream"}},
        {7, false, {"Wink"}},
        {14, false, {kSpeakVowelKeys.begin(), kSpeakVowelKeys.end()}},
        {64, true, {"Fear", "Fear2", "Surprise", "Surprise2"}},
        {60, true, {"Kiss"}},
        {48, true, {"No"}},
        {24, true, {"Yes"}},
    };
    for (const auto& [frames, steers, keys] : cases) {
        for (const std::string_view key : keys) {
            SCOPED_TRACE(key);
            EXPECT_EQ(framesOf(key), frames);
            Effect::execute(key, frames);
            EXPECT_EQ(Global.isFixMode, steers);
            // Set by hand, so that expressions which never steer the head are also seen to leave
            // the flag alone until one frame is left, and then to clear it.
            Global.isFixMode = true;
            play(key, frames, 2);
            EXPECT_TRUE(Global.isFixMode);
            Effect::execute(key, 1);
            EXPECT_FALSE(Global.isFixMode);
        }
    }
}

TEST_F(Envelope, LeavesFixModeAloneBeforeTheStartAndForAnUnknownText) {
    Global.isFixMode = true;
    // As an unsigned number, -1 is the largest count of frames left, far before any start.
    EXPECT_EQ(Effect::execute("Joy", static_cast<std::uint32_t>(-1)), 0);
    EXPECT_EQ(Effect::getTotalTime("Speak"), 0);
    EXPECT_EQ(Effect::execute("Speak", 1), 0);
    EXPECT_TRUE(Global.isFixMode);
    // With no frames left the flag is cleared even for a text that has no timing.
    Effect::execute("Speak", 0);
    EXPECT_FALSE(Global.isFixMode);
}

TEST_F(Envelope, TakesTheFirstTimingOfASharedLabelAndTheHabitsOfAll) {
    // Three expressions now share one label. The length of 96 frames is Joy's, the trembling comes
    // from Laugh and the hold on fix mode from Kiss.
    Lang.strIconMenuExpressionsLaugh = Lang.strIconMenuExpressionsKiss = "Joy";
    EXPECT_EQ(framesOf("Joy"), 96);
    EXPECT_THAT(play("Joy", 85, 83), ElementsAre(91, 90, 80));
    EXPECT_TRUE(Global.isFixMode);
}

}  // namespace
}  // namespace vizlume
