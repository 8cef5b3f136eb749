#pragma once

#include <optional>
#include <string>

#include "platform/Layer.h"

namespace vizlume {

/// A cached layer with one line of text, sized to it. It takes no touches.
class TextField : public Layer {
public:
    TextField(std::string_view text, const TextStyle& style, std::optional<Rgb> background = {});

    const std::string& text() const { return _text; }
    void setColor(Rgb color);

private:
    void redraw();

    std::string _text;
    TextStyle _style;
    std::optional<Rgb> _background;
};

}  // namespace vizlume
