#include "stage/animation/FaceAnimation.h"

#include "app/common/Global.h"
#include "motion/MotionEye.h"

namespace vizlume {

void FaceAnimation::setModel(const FaceModel& model) {
    _morphs = fitMorphs(_morphVertices, model);
    _sliders = {};
    _pose = model.rest;
}

void FaceAnimation::startExpression(int frames) {
    _expression.start(frames);
    _speech.setSpeakMode(false);
}

void FaceAnimation::stopMotion() {
    _head.stop();
    _idle.endGaze();
    Global.isFixAbsolutely = true;
}

void FaceAnimation::startMotion() {
    _head.start();
    Global.isFixAbsolutely = false;
}

void FaceAnimation::advance(const FaceModel& model, const EditState& sliders, Point touchPoint) {
    _pose = model.rest;
    if (!Global.isCompareFlag) _sliders.apply(_pose, sliders, _morphs);
    if (_expression.plays()) {
        _expression.apply(_pose, _morphs);
        // The targets that shut the eyes overshoot, so that they shut large ones too.
        stopLidsWhereTheyMeet(_pose.positions);
    }
    if (_speech.beginsSyllable()) _expression.stop();
    _speech.apply(_pose, _morphs, _random);

    // Read only now, because the envelopes above switch fix mode. An expression steers the head but not the eyes.
    const auto inFixMode = [](Point point) { return Global.isFixMode ? std::optional(point) : std::nullopt; };
    _head.advance(inFixMode(_expression.lookAt().value_or(touchPoint)), _random);
    turnHead(_pose, _head.turn(), model.zPosMax);
    _idle.apply(_pose, model.faceLength, inFixMode(touchPoint), _random);
}

void FaceAnimation::dropFrame() {
    _expression.dropFrame();
    _speech.dropFrame();
    _head.dropFrame();
    _idle.dropFrame();
}

}  // namespace vizlume
