/*
 * Sets simulation sliders in an EditState, blends them into a zero pose over marked morphs, and
 * reads back from the pose which morph weighs how much. One test takes a single slider at a time
 * against a table of exact weights, for positions and angles apart. The other moves the whole set
 * of sliders together, first up and then down, and checks which morphs that uses. Both go through
 * blended(), which works on the state the test has left in the fixture.
 */
#include <set>

#include <gtest/gtest.h>

#include "stage/animation/SliderBlend.h"
#include "tests/stage/MarkedMorphs.h"

namespace vizlume {
namespace {

class Sliders : public testing::Test {
protected:
    // Starts from a zero pose on each call, so the weights read from the result come from this one
    // blend.
    FacePose blended() {
        FacePose pose = FacePose::zero();
        blend.apply(pose, state, morphs);
        return pose;
    }

    const MorphSet morphs = markedMorphs();
    EditState state;
    SliderBlend blend;
};

TEST_F(Sliders, WeighTheirMorphs) {
    struct Case {
        int EditState::*field;
        int value;
        std::string category;
        double weight;
        // Stays 0 for the surgery rows, which therefore also check that those morphs leave the
        // angles alone.
        double angleWeight = 0;
    };
    // Some rows sit at the edge of zero: aging at 1 moves nothing but at 2 gives 0.02. A negative
    // weight runs a morph backwards, as MouthSmile does at -50.
    const Case cases[] = {
        {&EditState::valGageSimulationRaceAfrican, 100, "RaceAfrican", 1, 1},
        {&EditState::valGageSimulationRaceCaucasian, 100, "RaceCaucasian", 1.3, 1},
        {&EditState::valGageSimulationGender, 100, "GenderFemale", 1, 1},
        {&EditState::valGageSimulationGender, -11, "GenderMale", 0.1, 0.05},
        {&EditState::valGageSimulationGender, -1, "", 0},
        {&EditState::valGageSimulationAging, 1, "", 0},
        {&EditState::valGageSimulationAging, 2, "AgingOld", 0.02, 0.02},
        {&EditState::valGageSimulationAging, -100, "AgingYoung", 1.2, 0.6},
        {&EditState::valGageSimulationSurgeryEyesHeightOuter, -50, "EyesHeightOuterUp", 0.7333},
        {&EditState::valGageSimulationSurgeryEyesHeightOuter, 50, "EyesHeightOuterDown", 1.2},
        {&EditState::valGageSimulationSurgeryEyesWidth, -25, "EyesWidthDown", 1},
        {&EditState::valGageSimulationSurgeryMouthSmile, -50, "MouthSmile", -0.5},
        {&EditState::valGageSimulationSurgeryNoseWidth, -50, "NoseWidthDown", 0.5333},
        {&EditState::valGageSimulationSurgeryNoseWidth, 50, "NoseWidthUp", 1.5},
        {&EditState::valGageSimulationSurgeryNoseBridgeThickness, 50, "NoseBridgeThicknessDown", -1},
        {&EditState::valGageSimulationSurgeryNoseBridgeThickness, -50, "NoseBridgeThicknessUp", -1},
        {&EditState::valGageSimulationSurgeryFaceFull, -50, "FaceFull", -1.6},
    };
    for (const Case& each : cases) {
        // Without this the slider of the row before would still be set and add its own morph.
        state = {};
        state.*each.field = each.value;
        const auto only = [&](double weight) {
            // Weight 0 stands for an empty map: no morph may have moved.
            return weight ? Weights{{"Simulation" + each.category, weight}} : Weights{};
        };
        EXPECT_EQ(weightsIn(blended().positions, morphs), only(each.weight));
        EXPECT_EQ(weightsIn(blended().angles, morphs), only(each.angleWeight));
    }
}

TEST_F(Sliders, AddUpAndBetweenThemUseEverySimulationMorph) {
    std::set<std::string> used;
    for (const int value : {50, -50}) {
        // Overwrites the value of each slider, so the state needs no reset between the two rounds.
        for (const MorphSlider& slider : morphSliders()) state.*slider.gage->value = value;
        const Weights weights = weightsIn(blended().positions, morphs);
        EXPECT_EQ(weights.size(), 32);
        for (const auto& [category, weight] : weights) used.insert(category);
    }
    for (const auto& [category, morph] : morphs) {
        // Works both ways: a simulation morph that no slider reaches fails, and so does a used
        // morph from outside the simulation.
        EXPECT_EQ(used.contains(category), category.starts_with("Simulation")) << category;
    }
}

}  // namespace
}  // namespace vizlume
