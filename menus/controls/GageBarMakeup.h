#pragma once

#include "menus/controls/ButtonEnbos.h"
#include "menus/controls/GageControl.h"

namespace vizlume {

/// The slider of a makeup item's strength, with a colour button and a shape button where the gage has those fields.
class GageBarMakeup : public GageControl {
public:
    GageBarMakeup(ED& ed, const Gage& gage, std::string_view title);

    /// Restores the colour and the shape at once, and the strength a moment later.
    void reset();
    /// Commits at once. A value out of range is ignored.
    void setValue(int val);

    // These only repaint the button, where the bar has one.
    void updateColor(Rgb color);
    void updateShape(int shapeIdx);

private:
    void colorShapeReset();
    void sendOnTap(Layer& button, std::string_view eventPrefix);

    ButtonEnbos* _colorButton = nullptr;
    ButtonEnbosBitmap* _shapeButton = nullptr;
    Subscriptions _delayedResets;
};

}  // namespace vizlume
