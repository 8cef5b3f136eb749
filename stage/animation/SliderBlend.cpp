/*
 * Turns the slider values into one summed offset and adds it to the pose. The sum is kept between
 * frames together with the values it was made from, and is rebuilt when a value differs. The
 * morphs are not part of that comparison, so the owner has to reset the blend when they are fitted
 * to another model, as FaceAnimation::setModel() does.
 */
#include "stage/animation/SliderBlend.h"

#include <algorithm>

#include "platform/Numbers.h"

namespace vizlume {
namespace {

// The number after the gauge is the slider's unit, the value at which a factor of 1 gives the full
// share. Categories named here must be in the morph set, because morphOf() requires it. The -1 on
// the nose bridge applies its position offsets in reverse.
constexpr MorphSlider kMorphSliders[] = {
    {&gageBarNameSimulationRaceAfrican, 100, {"SimulationRaceAfrican", 1, 1, 1}},
    {&gageBarNameSimulationRaceAsian, 100, {"SimulationRaceAsian", 1, 1, 1}},
    {&gageBarNameSimulationRaceCaucasian, 100, {"SimulationRaceCaucasian", 1.3, 1, 1}},
    {&gageBarNameSimulationGoldenRatio,
     50,
     {"SimulationGoldenRatioFemale", 1, 0.8},
     {"SimulationGoldenRatioMale", 1, 0.8}},
    {&gageBarNameSimulationGender, 50, {"SimulationGenderFemale", 1, 0.5, 1}, {"SimulationGenderMale", 1, 0.5, 0.5}},
    {&gageBarNameSimulationAging, 50, {"SimulationAgingOld", 1, 0.8, 1}, {"SimulationAgingYoung", 1, 0.6, 0.5}},
    {&gageBarNameSimulationSurgeryEyesHeightOuter,
     50,
     {"SimulationEyesHeightOuterDown", 1, 1.2},
     {"SimulationEyesHeightOuterUp", 1 / 1.5, 1.1}},
    {&gageBarNameSimulationSurgeryEyesSize, 50, {"SimulationEyesSizeUp", 1.5}, {"SimulationEyesSizeDown", 1.5}},
    {&gageBarNameSimulationSurgeryEyesWidth, 50, {"SimulationEyesWidthUp", 2}, {"SimulationEyesWidthDown", 2}},
    {&gageBarNameSimulationSurgeryEyesHeight, 50, {"SimulationEyesHeightUp"}, {"SimulationEyesHeightDown"}},
    {&gageBarNameSimulationSurgeryEyesAsian, 100, {"SimulationEyesAsian"}},
    {&gageBarNameSimulationSurgeryMouthSmile, 100, {"SimulationMouthSmile"}},
    {&gageBarNameSimulationSurgeryMouthSize, 50, {"SimulationMouthSizeUp", 1.5}, {"SimulationMouthSizeDown", 1.5}},
    {&gageBarNameSimulationSurgeryMouthWidth, 50, {"SimulationMouthWidthUp"}, {"SimulationMouthWidthDown"}},
    {&gageBarNameSimulationSurgeryMouthHeight, 50, {"SimulationMouthHeightUp"}, {"SimulationMouthHeightDown"}},
    {&gageBarNameSimulationSurgeryNoseTipHeight, 50, {"SimulationNoseTipHeightUp"}, {"SimulationNoseTipHeightDown"}},
    {&gageBarNameSimulationSurgeryNoseWidth,
     50,
     {"SimulationNoseWidthUp", 1.5},
     {"SimulationNoseWidthDown", 1 / 1.5, 0.8}},
    {&gageBarNameSimulationSurgeryNoseBridgeThickness,
     50,
     {"SimulationNoseBridgeThicknessDown", -1},
     {"SimulationNoseBridgeThicknessUp", -1}},
    {&gageBarNameSimulationSurgeryNoseFleshFull, 50, {"SimulationNoseFleshFullUp"}, {"SimulationNoseFleshFullDown"}},
    {&gageBarNameSimulationSurgeryNoseRidgeWidth, 50, {"SimulationNoseRidgeWidthUp"}, {"SimulationNoseRidgeWidthDown"}},
    {&gageBarNameSimulationSurgeryNoseSize, 50, {"SimulationNoseSizeUp"}, {"SimulationNoseSizeDown"}},
    {&gageBarNameSimulationSurgeryNoseHeight, 50, {"SimulationNoseHeightUp"}, {"SimulationNoseHeightDown"}},
    {&gageBarNameSimulationSurgeryFaceFull, 50, {"SimulationFaceFull", 1.6}},
    {&gageBarNameSimulationSurgeryFaceLong, 50, {"SimulationFaceLongUp"}, {"SimulationFaceLongDown"}},
    {&gageBarNameSimulationSurgeryFaceRound, 50, {"SimulationFaceRound"}},
    {&gageBarNameSimulationSurgeryFaceSquare, 50, {"SimulationFaceSquare"}},
    {&gageBarNameSimulationSurgeryBrow, 50, {"SimulationBrowUp"}, {"SimulationBrowDown"}},
    {&gageBarNameSimulationSurgeryBrowInner, 50, {"SimulationBrowInnerUp"}, {"SimulationBrowInnerDown"}},
    {&gageBarNameSimulationSurgeryBrowOuter, 50, {"SimulationBrowOuterUp"}, {"SimulationBrowOuterDown"}},
    {&gageBarNameSimulationSurgeryBrowArch, 50, {"SimulationBrowArchUp"}, {"SimulationBrowArchDown"}},
    {&gageBarNameSimulationSurgeryBrowWidth, 50, {"SimulationBrowWidthUp", 1.5}, {"SimulationBrowWidthDown", 1.5}},
    {&gageBarNameSimulationSurgeryBrowSqueeze, 50, {"SimulationBrowSqueeze", 1.5}},
};

void addSlider(FacePose& sum, const MorphSlider& slider, int value, const MorphSet& morphs) {
    const MorphSlider::Part& part = slider.partFor(value);
    // Tells the sides apart by address, so `part` has to stay a reference; a copy would not
    // compare equal. When the positive part is returned for a negative value, the sign stays and
    // the morph is subtracted.
    const int amount = &part == &slider.negative ? -value : value;
    // With a unit of 50 and a factor of 1.5, an amount of 20 becomes 30 and the share 0.6.
    const double share = whole(amount * part.factor) / slider.unit;
    // Sliders at rest skip both the lookup and the sum. Positions and angles share the amount but
    // have separate weights.
    if (share != 0) sum.add(morphOf(morphs, part.category), share * part.weight, share * part.angleWeight);
}

}  // namespace

std::span<const MorphSlider> morphSliders() {
    return kMorphSliders;
}

void SliderBlend::apply(FacePose& pose, const EditState& sliders, const MorphSet& morphs) {
    // `gage->value` is a pointer to a member of EditState, so the gauge says which field to read.
    const auto valueOf = [&](const MorphSlider& slider) { return sliders.*slider.gage->value; };
    // An empty list differs in length from the table, so the first call after a reset builds the
    // sum even when the sliders are at 0.
    if (!std::ranges::equal(kMorphSliders, _hashMorphNeedPre, {}, valueOf)) {
        _hashMorphNeedPre.clear();
        // Starts again from zero instead of correcting the old sum, so no trace of earlier values
        // remains.
        _glossMorphNeed = FacePose::zero();
        for (const MorphSlider& slider : kMorphSliders) {
            _hashMorphNeedPre.push_back(valueOf(slider));
            addSlider(_glossMorphNeed, slider, valueOf(slider), morphs);
        }
    }
    // Added in full at each call, also when the sum was reused, because the caller begins its
    // frames from the rest pose.
    pose.add(_glossMorphNeed, 1, 1);
}

}  // namespace vizlume
