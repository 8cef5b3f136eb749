/*
 * Shapes a line of text and draws it into the layer, over a filled box if there is a background;
 * construction and each change of colour redraw it whole.
 */
#include "platform/TextField.h"

namespace vizlume {

TextField::TextField(std::string_view text, const TextStyle& style, std::optional<Rgb> background)
    : _text(text), _style(style), _background(background) {
    setCached(true);
    setTouchable(false);
    redraw();
}

void TextField::setColor(Rgb color) {
    // The new colour is stored before the comparison, so redraw already uses it.
    if (std::exchange(_style.color, color) != color) redraw();
}

void TextField::redraw() {
    const auto line = shapeText(_text, _style);
    drawing().clear();
    if (_background) drawing().fill(Path::rect(line->bounds()), Color{*_background});
    drawing().drawArtwork(line);
}

}  // namespace vizlume
