/*
 * Sets up a dimmed screen that starts hidden; its close button hides it first and then emits
 * `_closed`.
 */
#include "menus/DimmedScreen.h"

#include "app/common/Global.h"
#include "menus/controls/IconControl.h"
#include "platform/Image.h"

namespace vizlume {

DimmedScreen::DimmedScreen() : _closeButton(add<Image>(iconAsset("buttonClose"))) {
    setVisible(false);
    drawing().fill(Path::rect(Global.visibleArea()), Color{0x000000, 0.8});
    // On a 640 wide stage an 80 wide button goes to x 520.
    _closeButton.setPosition(Global.stageWidth - 1.5 * _closeButton.width(), topLine());
    _closeButton.tap.listen([this](const TouchEvent&) {
        setVisible(false);
        _closed.emit();
    });
}

int DimmedScreen::topLine() {
    return Global.statusBarHeight + Global.adHeight;
}

}  // namespace vizlume
