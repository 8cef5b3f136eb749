#include "stage/animation/SliderBlend.h"

#include "platform/Numbers.h"

namespace vizlume {
namespace {

constexpr MorphSlider kMorphSliders[] = {
    {&EditState::valGageSimulationRaceAfrican, 100, {"SimulationRaceAfrican", 1, 1, 1}},
    {&EditState::valGageSimulationRaceAsian, 100, {"SimulationRaceAsian", 1, 1, 1}},
    {&EditState::valGageSimulationRaceCaucasian, 100, {"SimulationRaceCaucasian", 1.3, 1, 1}},
    {&EditState::valGageSimulationGoldenRatio,
     50,
     {"SimulationGoldenRatioFemale", 1, 0.8},
     {"SimulationGoldenRatioMale", 1, 0.8}},
    {&EditState::valGageSimulationGender,
     50,
     {"SimulationGenderFemale", 1, 0.5, 1},
     {"SimulationGenderMale", 1, 0.5, 0.5}},
    {&EditState::valGageSimulationAging, 50, {"SimulationAgingOld", 1, 0.8, 1}, {"SimulationAgingYoung", 1, 0.6, 0.5}},
    {&EditState::valGageSimulationSurgeryEyesHeightOuter,
     50,
     {"SimulationEyesHeightOuterDown", 1, 1.2},
     {"SimulationEyesHeightOuterUp", 1 / 1.5, 1.1}},
    {&EditState::valGageSimulationSurgeryEyesSize, 50, {"SimulationEyesSizeUp", 1.5}, {"SimulationEyesSizeDown", 1.5}},
    {&EditState::valGageSimulationSurgeryEyesWidth, 50, {"SimulationEyesWidthUp", 2}, {"SimulationEyesWidthDown", 2}},
    {&EditState::valGageSimulationSurgeryEyesHeight, 50, {"SimulationEyesHeightUp"}, {"SimulationEyesHeightDown"}},
    {&EditState::valGageSimulationSurgeryEyesAsian, 100, {"SimulationEyesAsian"}},
    {&EditState::valGageSimulationSurgeryMouthSmile, 100, {"SimulationMouthSmile"}},
    {&EditState::valGageSimulationSurgeryMouthSize,
     50,
     {"SimulationMouthSizeUp", 1.5},
     {"SimulationMouthSizeDown", 1.5}},
    {&EditState::valGageSimulationSurgeryMouthWidth, 50, {"SimulationMouthWidthUp"}, {"SimulationMouthWidthDown"}},
    {&EditState::valGageSimulationSurgeryMouthHeight, 50, {"SimulationMouthHeightUp"}, {"SimulationMouthHeightDown"}},
    {&EditState::valGageSimulationSurgeryNoseTipHeight,
     50,
     {"SimulationNoseTipHeightUp"},
     {"SimulationNoseTipHeightDown"}},
    {&EditState::valGageSimulationSurgeryNoseWidth,
     50,
     {"SimulationNoseWidthUp", 1.5},
     {"SimulationNoseWidthDown", 1 / 1.5, 0.8}},
    {&EditState::valGageSimulationSurgeryNoseBridgeThickness,
     50,
     {"SimulationNoseBridgeThicknessDown", -1},
     {"SimulationNoseBridgeThicknessUp", -1}},
    {&EditState::valGageSimulationSurgeryNoseFleshFull,
     50,
     {"SimulationNoseFleshFullUp"},
     {"SimulationNoseFleshFullDown"}},
    {&EditState::valGageSimulationSurgeryNoseRidgeWidth,
     50,
     {"SimulationNoseRidgeWidthUp"},
     {"SimulationNoseRidgeWidthDown"}},
    {&EditState::valGageSimulationSurgeryNoseSize, 50, {"SimulationNoseSizeUp"}, {"SimulationNoseSizeDown"}},
    {&EditState::valGageSimulationSurgeryNoseHeight, 50, {"SimulationNoseHeightUp"}, {"SimulationNoseHeightDown"}},
    {&EditState::valGageSimulationSurgeryFaceFull, 50, {"SimulationFaceFull", 1.6}},
    {&EditState::valGageSimulationSurgeryFaceLong, 50, {"SimulationFaceLongUp"}, {"SimulationFaceLongDown"}},
    {&EditState::valGageSimulationSurgeryFaceRound, 50, {"SimulationFaceRound"}},
    {&EditState::valGageSimulationSurgeryFaceSquare, 50, {"SimulationFaceSquare"}},
    {&EditState::valGageSimulationSurgeryBrow, 50, {"SimulationBrowUp"}, {"SimulationBrowDown"}},
    {&EditState::valGageSimulationSurgeryBrowInner, 50, {"SimulationBrowInnerUp"}, {"SimulationBrowInnerDown"}},
    {&EditState::valGageSimulationSurgeryBrowOuter, 50, {"SimulationBrowOuterUp"}, {"SimulationBrowOuterDown"}},
    {&EditState::valGageSimulationSurgeryBrowArch, 50, {"SimulationBrowArchUp"}, {"SimulationBrowArchDown"}},
    {&EditState::valGageSimulationSurgeryBrowWidth,
     50,
     {"SimulationBrowWidthUp", 1.5},
     {"SimulationBrowWidthDown", 1.5}},
    {&EditState::valGageSimulationSurgeryBrowSqueeze, 50, {"SimulationBrowSqueeze", 1.5}},
};

void addSlider(FacePose& sum, const MorphSlider& slider, int value, const MorphSet& morphs) {
    const bool negative = value < 0 && !slider.negative.category.empty();
    const MorphSlider::Part& part = negative ? slider.negative : slider.positive;
    const double share = double(toInt(value * (negative ? -part.factor : part.factor))) / slider.unit;
    if (share != 0) sum.add(morphOf(morphs, part.category), share * part.weight, share * part.angleWeight);
}

}  // namespace

std::span<const MorphSlider> morphSliders() {
    return kMorphSliders;
}

void SliderBlend::apply(FacePose& pose, const EditState& sliders, const MorphSet& morphs) {
    std::vector<int> values;
    for (const MorphSlider& slider : kMorphSliders) values.push_back(sliders.*slider.value);
    if (values != _values) {
        _values = std::move(values);
        _sum = FacePose::zero();
        for (const MorphSlider& slider : kMorphSliders) addSlider(_sum, slider, sliders.*slider.value, morphs);
    }
    pose.add(_sum, 1, 1);
}

}  // namespace vizlume
