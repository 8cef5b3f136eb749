/*
 * Turns raw touches into three results: paired taps emit a signal, moves raise a global flag that
 * a timer lowers, and a touch that begins while an earlier id is held switches the screen's input
 * mode until a lift or a timeout restores it.
 */
#include "stage/StageTouch.h"

#include "app/common/Global.h"

namespace vizlume {
namespace {

// In milliseconds.
constexpr double kDoubleTapTime = 500;
constexpr double kGestureTime = 2000;
constexpr double kFixModeTime = 500;

void onTimerFixMode() {
    Global.isFixMode = false;
}

}  // namespace

StageTouch::StageTouch(Layer& target, Screen& screen, Clock& clock) : _screen(screen), _clock(clock) {
    _listeners += target.tap.connect([this](const TouchEvent&) { touchTap_sp(); });
    _listeners += target.touchBegin.connect([this](const TouchEvent& touch) { touchBegin_sp(touch.id); });
    _listeners += target.touchMove.connect([this](const TouchEvent& touch) { touchMove_sp(touch.position); });
    // On the screen, because a finger may lift over a menu; the next one would then be taken for a second.
    _listeners += screen.touchEnd.connect([this](const TouchEvent&) { touchEnd_sp(); });
}

void StageTouch::touchTap_sp() {
    if (_doubleTapWindow.active()) {
        _doubleTapWindow.cancel();
        doubleTap.emit();
    } else {
        // The callback is empty because only the window's being active matters. Taps at 0 and 400
        // ms emit once; a third at 600 ms opens a new window, since the second cancelled the
        // first.
        _doubleTapWindow = _clock.after(kDoubleTapTime, [] {});
    }
}

void StageTouch::touchBegin_sp(int touchId) {
    if (!_currentTouchID) {
        _currentTouchID = touchId;
        return;
    }
    _screen.setInputMode(Screen::InputMode::Gesture);
    // Further fingers do not extend a running limit.
    if (!_gestureTimer.active()) _gestureTimer = _clock.after(kGestureTime, [this] { touchEnd_sp(); });
}

void StageTouch::touchMove_sp(Point position) {
    _spTouch = position;
    Global.isFixMode = true;
    _fixModeTimer = _clock.after(kFixModeTime, onTimerFixMode);
}

void StageTouch::touchEnd_sp() {
    _currentTouchID.reset();
    _screen.setInputMode(Screen::InputMode::TouchPoint);
    _gestureTimer.cancel();
}

}  // namespace vizlume
