/*
 * Steps the expression and speech players through their frames on a zero pose and reads back which
 * marked morphs they laid on it and how strongly. The tests pin an expression's envelope, the
 * points at which it makes the head look, and the syllables of speech. The players carry their
 * progress from frame to frame, so the number and order of calls decide what a frame shows.
 */
#include <set>

#include "tests/stage/MarkedMorphs.h"
#include "tests/stage/StageFixture.h"

namespace vizlume {
namespace {

using testing::ElementsAre;

class Players : public DeviceFixture {
protected:
    // The global name is set along with the player because a frame depends on both: once the name
    // is changed to Speak, the started expression shows nothing.
    void start(const std::string& label) {
        Global.lastPickedExpressionsName = label;
        expression.start(framesOf(label));
    }

    Weights expressionFrame() {
        FacePose pose = FacePose::zero();
        expression.apply(pose, morphs);
        EXPECT_EQ(weightsIn(pose.angles, morphs), weightsIn(pose.positions, morphs));
        return weightsIn(pose.positions, morphs);
    }

    Weights speechFrame() {
        FacePose pose = FacePose::zero();
        speech.apply(pose, morphs, host.random());
        EXPECT_TRUE(weightsIn(pose.angles, morphs).empty());
        return weightsIn(pose.positions, morphs);
    }

    const MorphSet morphs = markedMorphs();
    ExpressionPlayer expression;
    SpeechPlayer speech;
};

TEST_F(Players, AnExpressionFollowsItsEnvelopeAtItsWeight) {
    start(Lang.strIconMenuExpressionsWink);
    std::vector<double> smile;
    while (expression.plays()) smile.push_back(expressionFrame()["ExpressionsSmile"]);
    EXPECT_THAT(smile, ElementsAre(0.032, 0.2, 0.364, 0.4, 0.4, 0.332, 0));
    EXPECT_EQ(expressionFrame(), Weights{});

    start(Lang.strIconMenuExpressionsSadness);
    // Dropped frames move the envelope on without touching a pose, so the thirteenth frame already
    // shows 1.5. Weights may exceed 1.
    for (int i = 0; i < 12; ++i) expression.dropFrame();
    EXPECT_EQ(expressionFrame(), (Weights{{"ExpressionsSadness", 1.5}}));

    Global.lastPickedExpressionsName = Lang.strIconMenuExpressionsSpeak;
    EXPECT_EQ(expressionFrame(), Weights{});
}

TEST_F(Players, SomeExpressionsSteerTheHead) {
    /// Each point with the number of frames for which it is looked at.
    const auto script = [&](const std::string& label) {
        std::vector<std::pair<Point, int>> steps;
        // The point is read after a frame has been applied, so an expression without one, such as
        // Joy, ends the loop at once and gives an empty script.
        for (start(label), expressionFrame(); expression.lookAt(); expressionFrame()) {
            // Consecutive frames with the same point share a step, but a later return to it starts
            // a new one: Yes gives 5, 6 and 12 frames, not 17 and 6.
            if (steps.empty() || steps.back().first != *expression.lookAt())
                steps.emplace_back(*expression.lookAt(), 0);
            ++steps.back().second;
        }
        return steps;
    };
    const auto at = [](double x, double y, int frames) { return std::pair(Point{x, y}, frames); };
    EXPECT_THAT(script(Lang.strIconMenuExpressionsYes),
                ElementsAre(at(540, 960, 5), at(540, 1920, 6), at(540, 960, 12)));
    EXPECT_THAT(script(Lang.strIconMenuExpressionsNo), ElementsAre(at(540, 960, 7), at(0, 960, 8), at(1080, 960, 8),
                                                                   at(0, 960, 8), at(1080, 960, 8), at(540, 960, 8)));
    EXPECT_THAT(script(Lang.strIconMenuExpressionsFear2), ElementsAre(at(540, 768, 63)));
    EXPECT_THAT(script(Lang.strIconMenuExpressionsJoy), ElementsAre());
}

TEST_F(Players, SpeechRunsThroughSyllablesOfAllVowelsAndEndsByItself) {
    std::set<int> lengths;
    Weights peaks;
    for (int speeches = 0; speeches < 10; ++speeches) {
        speech.setSpeakMode(true);
        int syllables = 0;
        for (; speech.beginsSyllable(); ++syllables) {
            EXPECT_EQ(speechFrame(), Weights{});
            int length = 0;
            // The silent opening frame is not part of the length. After the last syllable no other
            // begins, so its count runs to 20, which ends the loop and keeps it out of the
            // lengths.
            for (; !speech.beginsSyllable() && length < 20; ++length) {
                for (const auto& [vowel, weight] : speechFrame()) peaks[vowel] = std::max(peaks[vowel], weight);
            }
            if (length < 20) lengths.insert(length);
        }
        EXPECT_GT(syllables, 10);
    }
    EXPECT_THAT(lengths, ElementsAre(7, 8, 9, 10, 11, 12, 13, 14));
    EXPECT_THAT(peaks, testing::AllOf(testing::SizeIs(5), testing::Each(testing::Pair(testing::_, 0.3))));
}

}  // namespace
}  // namespace vizlume
