/*
 * Turns touches into a look and hub events: `Press` drives the highlight, and a tap becomes a
 * click unless the slider claims it.
 */
#include "menus/controls/ButtonIcon.h"

#include "app/common/Global.h"
#include "menus/controls/PMenuSlider.h"

namespace vizlume {
namespace {

constexpr Rgb kColorNormal = 0x000000;
constexpr Rgb kColorActive = 0x0000FF;

}  // namespace

ButtonIcon::ButtonIcon(ED& ed, const Icon& icon, std::string_view cat)
    : IconControl(ed, icon, cat), _press(ed.screen(), [this](bool pressed) { pressChanged(pressed); }) {
    _press.watch(*this);
    tap.listen([this](const TouchEvent&) {
        if (!PMenuSlider::swallowsTapOn(*this)) sendClick();
    });
}

void ButtonIcon::setLook(bool isActive) {
    showActivePicture(isActive);
    setLabelColor(isActive ? kColorActive : kColorNormal);
}

void ButtonIcon::pressChanged(bool pressed) {
    setLook(pressed);
    // Labels are compared as pointers to members, not as text, so the test holds in any language.
    if (label() != &LangTexts::strIconMenuTopCompare) return;
    // The stage reads the flag while the event is being handled.
    Global.isCompareFlag = pressed;
    // The event name ends in the label's current text, so a listener must build it from the same
    // text.
    _ed.dispatchEvt((pressed ? "MouseDown_ButtonIcon_" : "MouseUp_ButtonIcon_") + Lang.*label());
}

}  // namespace vizlume
