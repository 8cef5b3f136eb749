#pragma once

#include <optional>

#include "platform/Clock.h"
#include "platform/Screen.h"

namespace vizlume {

/// Reads the fingers on the stage: a moving one switches fix mode on, two taps make a double tap, and a second finger
/// puts the whole screen into gesture input, so that the two can pinch.
class StageTouch {
public:
    /// All three must outlive it.
    StageTouch(Layer& target, Screen& screen, Clock& clock);

    /// Where a finger last moved, in stage coordinates.
    Point point() const { return _spTouch; }

    Signal<> doubleTap;

private:
    void touchTap_sp();
    void touchBegin_sp(int touchId);
    void touchMove_sp(Point position);
    /// Also when a gesture has had its time.
    void touchEnd_sp();

    Screen& _screen;
    Clock& _clock;
    Point _spTouch;
    std::optional<int> _currentTouchID;  ///< of the first finger, while it is down
    Subscriptions _listeners;
    Subscription _doubleTapWindow;
    Subscription _gestureTimer;
    Subscription _fixModeTimer;
};

}  // namespace vizlume
