#pragma once

#include "stage/animation/ExpressionPlayer.h"
#include "stage/animation/HeadMotion.h"
#include "stage/animation/IdleMotion.h"
#include "stage/animation/SliderBlend.h"
#include "stage/animation/SpeechPlayer.h"

namespace vizlume {

/// Makes each frame's pose from the rest pose: the sliders, the expression, speech, the head's turn and the idle
/// motion, in that order. Whatever is under way goes on when the model changes.
class FaceAnimation {
public:
    /// `random` must outlive it.
    explicit FaceAnimation(Random& random) : _random(random) {}

    /// Fits the morphs to the model that the following frames are of.
    void setModel(const FaceModel& model);

    void startExpression(int frames);
    bool expressionPlays() const { return _expression.plays(); }
    void setWink() { _idle.setWink(_random); }
    void setSpeakMode(bool on) { _speech.setSpeakMode(on); }
    void stopMotion();
    void startMotion();

    /// Goes on by one frame. In fix mode the face follows `touchPoint`.
    void advance(const FaceModel& model, const EditState& sliders, Point touchPoint);
    /// Lets a frame's time pass without making a pose.
    void dropFrame();

    /// Of the latest frame; the rest pose before a model's first.
    const FacePose& pose() const { return _pose; }
    HeadTurn turn() const { return _head.turn(); }

private:
    Random& _random;
    MorphVertices _morphVertices;
    MorphSet _morphs;
    SliderBlend _sliders;
    ExpressionPlayer _expression;
    SpeechPlayer _speech;
    HeadMotion _head;
    IdleMotion _idle;
    FacePose _pose;
};

}  // namespace vizlume
