#pragma once

#include "menus/controls/IconControl.h"
#include "menus/controls/Press.h"

namespace vizlume {

/// The button behind almost every menu entry. A tap sends its hub event, unless the touch scrolled the strip that the
/// button stands in. The Compare button also reports its press and its release.
class ButtonIcon : public IconControl {
public:
    ButtonIcon(ED& ed, const Icon& icon, std::string_view cat);

    /// Shows the pressed look until `deactive` or the end of the next touch on the button.
    void active() { setLook(true); }
    void deactive() { setLook(false); }

private:
    void setLook(bool isActive);
    void pressChanged(bool pressed);

    Press _press;
};

}  // namespace vizlume
