/*
 * Fits a rounded box around a text and redraws both whenever `Press` reports a change.
 */
#include "menus/controls/ButtonFlat.h"

#include "menus/controls/Labels.h"

namespace vizlume {

ButtonFlat::ButtonFlat(Screen& screen, const Look& look, std::string_view str)
    : _look(look),
      _tf(add<TextField>(str, menuTextStyle(look.fontSize))),
      _press(screen, [this](bool pressed) { draw(pressed); }) {
    setCached(true);
    // The box extends past the text by this same padding, so the shift keeps its corner near the
    // layer's origin.
    _tf.setPosition(look.padding_w, look.padding_h);
    draw(false);
    _press.watch(*this);
}

void ButtonFlat::draw(bool pressed) {
    const Path box = Path::roundRect(_tf.bounds().expanded(_look.padding_w, _look.padding_h), _look.radius);
    drawing().clear();
    // A press fills the box fully, while the default alpha of 0 leaves just the outline at rest.
    drawing().fill(box, Color{_look.backgroundColor, pressed ? 1 : _look.backgroundAlpha});
    drawing().stroke(box, {.width = 2, .color = {_look.lineColor}, .hinted = true});
    _tf.setColor(pressed ? 0x000000 : _look.fontColor);
}

}  // namespace vizlume
