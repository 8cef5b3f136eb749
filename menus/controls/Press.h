#pragma once

#include <functional>

#include "platform/Screen.h"

namespace vizlume {

/// Follows the presses of a control: each lasts from a touch begin on it to the next end of a touch anywhere. A member
/// of the control, or of the panel that owns the control.
class Press {
public:
    Press(Screen& screen, std::function<void(bool pressed)> changed) : _screen(screen), _changed(std::move(changed)) {}
    Press(const Press&) = delete;

    void watch(Layer& control);

private:
    void end();

    Screen& _screen;
    std::function<void(bool)> _changed;
    Subscriptions _begins;
    Subscription _end;
};

}  // namespace vizlume
