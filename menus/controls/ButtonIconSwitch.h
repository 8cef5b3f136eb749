#pragma once

#include "menus/controls/IconControl.h"

namespace vizlume {

/// An icon with two states. A tap only sends the hub event: whoever handles it turns the switch.
class ButtonIconSwitch : public IconControl {
public:
    ButtonIconSwitch(ED& ed, const Icon& icon, std::string_view cat) : IconControl(ed, icon, cat) {
        tap.listen([this](const TouchEvent&) { sendClick(); });
    }

    void turn() { showActivePicture(!status()); }
    /// True while the second picture is shown.
    bool status() const { return showsActivePicture(); }
};

}  // namespace vizlume
