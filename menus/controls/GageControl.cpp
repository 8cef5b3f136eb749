/*
 * Turns touches on a track into values of one field of the edit state. During a drag the thumb's x
 * is the working value: offsetOf() maps a value to it, and thumbValue() maps it back. Drags,
 * touches on the rail and set() all end in commit(), but set() passes on the number it was given
 * instead of reading it back from the thumb.
 */
#include "menus/controls/GageControl.h"

#include <algorithm>

#include "app/common/Global.h"
#include "menus/controls/ButtonFlat.h"
#include "platform/Numbers.h"
#include "platform/Strings.h"

namespace vizlume {
namespace {

constexpr double kHeight = 60;
constexpr Color kTouchArea{0x000000, 0};
constexpr double kGrabRadius = 32;
/// The frame of each second on which a drag commits.
constexpr int kCommitFrame = Global.normalFlameRate - 4;

}  // namespace

GageControl::GageControl(ED& ed, const Gage& gage, int trackX, double trackLength)
    : _ed(ed), _gage(gage), _trackLength(trackLength), _track(add()), _rail(_track.add()), _thumb(_track.add()) {
    drawing().fill(Path::rect({0, 0, double(Global.stageWidth), kHeight}), kTouchArea);
    _track.setPosition(trackX, kHeight / 2);

    _rail.setCached(true);
    // The invisible strip is 12 high around a line of 4, so a touch slightly off the line still
    // counts.
    _rail.drawing().fill(Path::rect({0, -6, trackLength, 12}), kTouchArea);
    _rail.drawing().fill(Path::roundRect({0, -2, trackLength, 4}, 1), Color{});
    _rail.touchBegin.listen([this](const TouchEvent& touch) {
        _thumb.setX(std::clamp(_track.fromStage(touch.position).x, 0.0, _trackLength));
        stop_grab();
    });

    _thumb.setCached(true);
    _thumb.drawing().fill(Path::circle({}, kGrabRadius), kTouchArea);
    // Black is solid up to stop 228 of 255, about 10.7 of the 12 units of radius, and fades from
    // there, which softens the edge.
    _thumb.drawing().fill(Path::circle({}, kDotRadius), Gradient{.kind = Gradient::Kind::Radial,
                                                                 .width = 2 * kDotRadius,
                                                                 .height = 2 * kDotRadius,
                                                                 .stops = {{228, {0, 1}}, {255, {0, 0}}}});
    _thumb.setX(offsetOf(initValue()));
    _thumb.touchBegin.listen([this](const TouchEvent& touch) { grab(touch); });
}

void GageControl::place(Layer& child, double x) {
    child.setPosition(toInt(x), (kHeight - child.height()) / 2);
}

void GageControl::addTitle(std::string_view title, const TextStyle& style, double right) {
    TextField& text = add<TextField>(title, style);
    place(text, right - text.width());
}

void GageControl::addReset(double x, std::function<void()> tapped) {
    const ButtonFlat::Look look{.padding_h = 7, .radius = 8, .fontSize = 22, .fontColor = 0x000000};
    ButtonFlat& button = add<ButtonFlat>(_ed.screen(), look, "RESET");
    place(button, x);
    button.tap.listen([tapped](const TouchEvent&) { tapped(); });
}

// The range must not be empty, as its width is the divisor. With -50 to 50 on a track of 200, the
// value 0 gives 100.
double GageControl::offsetOf(double value) const {
    return (value - range().minValue) / (range().maxValue - range().minValue) * _trackLength;
}

int GageControl::thumbValue() const {
    const double value = _thumb.x() / _trackLength * (range().maxValue - range().minValue) + range().minValue;
    // A thumb that was set to 70 and is only touched must not come back as 69.999...
    return toInt(value + std::copysign(1e-9, value));
}

void GageControl::set(int value) {
    // Otherwise a running drag would go on moving the thumb and commit over this value.
    _drag.cancel();
    _thumb.setX(offsetOf(value));
    commit(value);
}

void GageControl::grab(const TouchEvent& touch) {
    _drag.cancel();
    // The rectangle has no height, which holds the thumb on the line.
    _drag += _ed.screen().drag(_thumb, touch, {0, 0, _trackLength, 0});
    _drag += _ed.clock().frame.connect([this] { countDragFrame(); });
    _drag += _ed.screen().touchEnd.connect([this](const TouchEvent&) { stop_grab(); });
}

// At a rate of 60 the counter runs from 0 to 59 and commits at 56. grab() does not restart it, so
// a drag that finds it at 50 commits on its sixth frame.
void GageControl::countDragFrame() {
    _cntSpGrabMove = (_cntSpGrabMove + 1) % Global.normalFlameRate;
    if (_cntSpGrabMove == kCommitFrame) commit(thumbValue());
}

void GageControl::stop_grab() {
    _drag.cancel();
    commit(thumbValue());
}

void GageControl::commit(int value) {
    // Written before the event, so that listeners read the new value. An unchanged value is sent
    // as well.
    _ed.*_gage.value = value;
    _ed.dispatchEvt(concat("Changed_Gage_", _gage.name));
}

}  // namespace vizlume
