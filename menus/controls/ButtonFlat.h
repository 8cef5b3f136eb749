#pragma once

#include "menus/controls/Press.h"
#include "platform/TextField.h"

namespace vizlume {

/// A text in a rounded box that fills while it is pressed. It sends nothing: its owner listens to its touches.
class ButtonFlat : public Layer {
public:
    struct Look {
        int padding_w = 10;
        int padding_h = 5;
        double radius = 16;
        int fontSize = 32;
        Rgb fontColor = 0x444444;
        Rgb lineColor = 0xCCCCCC;
        Rgb backgroundColor = 0xCCCCCC;
        double backgroundAlpha = 0;
    };

    ButtonFlat(Screen& screen, const Look& look, std::string_view str);

private:
    void draw(bool pressed);

    Look _look;
    TextField& _tf;
    Press _press;
};

}  // namespace vizlume
