/*
 * Builds a makeup bar outwards from its track and keeps its buttons in step with the edit state.
 * The gage's colour and shape fields are optional pointers to members: where one is null, its
 * button is not created and a reset leaves it out. Strength changes go through the base class's
 * set().
 */
#include "menus/controls/GageBarMakeup.h"

#include "app/common/Global.h"
#include "menus/controls/MakeupShapes.h"
#include "platform/Strings.h"

namespace vizlume {
namespace {

constexpr int kButtonSide = 50;
constexpr int kGap = 20;
constexpr double kResetDelay = 100;

/// The colour buttons stand on this x.
int buttonColumn() {
    return Global.stageWidth * 2 / 5;
}

}  // namespace

// On a stage 1000 wide the column is 400, the track starts at 460, a colour button at 380 and a
// shape button at 310. The title then ends at 290, or at 360 without a shape.
GageBarMakeup::GageBarMakeup(ED& ed, const Gage& gage, std::string_view title)
    : GageControl(ed, gage, buttonColumn() + 60, Global.stageWidth * 2 / 7.0) {
    // A bar without a colour keeps the button's place, so that the titles line up.
    int left = buttonColumn() - kGap;
    if (gage.color) {
        _colorButton = &add<ButtonEnbos>(EditState().*gage.color, kButtonSide);
        place(*_colorButton, left);
        sendOnTap(*_colorButton, "Clicked_ColorButton_");
    }
    if (gage.shape) {
        left -= kButtonSide + kGap;
        _shapeButton = &add<ButtonEnbosBitmap>(makeupShapes(gage).pictures, kButtonSide);
        place(*_shapeButton, left);
        sendOnTap(*_shapeButton, "Clicked_ShapeButton_");
    }
    addTitle(title, {Global.font, 32, Global.bottomMenuFontColor}, left - kGap);
    addReset(trackEnd() + kGap, [this] { reset(); });
}

void GageBarMakeup::sendOnTap(Layer& button, std::string_view eventPrefix) {
    button.tap.listen([this, event = concat(eventPrefix, gage().name)](const TouchEvent&) { _ed.dispatchEvt(event); });
}

void GageBarMakeup::reset() {
    colorShapeReset();
    _delayedResets += _ed.clock().after(kResetDelay, [this] { set(initValue()); });
}

void GageBarMakeup::colorShapeReset() {
    const EditState defaults;
    if (const auto color = gage().color) updateColor(_ed.*color = defaults.*color);
    if (const auto shape = gage().shape) {
        updateShape(_ed.*shape = defaults.*shape);
        // Sent after the state is written, so a listener that reads the shape finds the default.
        _ed.dispatchEvt(makeupShapes(gage()).deactivateEvent);
    }
}

// Both limits are allowed. set() does not clamp, so this check keeps the thumb on the track.
void GageBarMakeup::setValue(int val) {
    if (val >= range().minValue && val <= range().maxValue) set(val);
}

void GageBarMakeup::updateColor(Rgb color) {
    if (_colorButton) _colorButton->changeColor(color);
}

void GageBarMakeup::updateShape(int shapeIdx) {
    if (_shapeButton) _shapeButton->changeBitmap(shapeIdx);
}

}  // namespace vizlume
