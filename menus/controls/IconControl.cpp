/*
 * Stacks a picture, its active twin and a label, and lets the visibility of the active picture
 * stand for the control's state.
 */
#include "menus/controls/IconControl.h"

#include <algorithm>

#include "app/common/Global.h"
#include "app/common/HubList.h"
#include "menus/controls/Labels.h"
#include "platform/Strings.h"

namespace vizlume {

std::string iconAsset(std::string_view picture) {
    return concat("icons/", picture, ".svg");
}

IconControl::IconControl(ED& ed, const Icon& icon, std::string_view cat)
    : _ed(ed),
      _label(icon.label),
      _clickEvent(buttonEvent(cat, Lang.*icon.label)),
      _bm(add<Image>(iconAsset(icon.bm))),
      _bmActive(add<Image>(iconAsset(icon.bmActive.empty() ? concat(icon.bm, "_active") : icon.bmActive))),
      _tf(add<TextField>(Lang.*icon.label, TextStyle{kFontBold, labelSizes().icon})) {
    _bm.setAlpha(Global.iconAlphaNormal);
    _bmActive.setAlpha(Global.iconAlphaActive);
    showActivePicture(false);
    _tf.setY(_bm.height());
    // With a picture 90 wide over a label of 130, the label goes to x 0 and the picture to 20.
    const double wholeWidth = std::max(_bm.width(), _tf.width());
    // The list's type is spelled out because the parts have different pointer types.
    for (Layer* part : std::initializer_list<Layer*>{&_bm, &_bmActive, &_tf})
        part->setX((wholeWidth - part->width()) / 2);
    // Comes last, as the bounds must include the placed parts. The invisible fill covers the gaps
    // beside them.
    drawing().fill(Path::rect(localBounds()), Color{0, 0});
}

void IconControl::addLabelGlow() {
    _tf.setFilter(DropShadow{.offset = {}, .color = {0xFFFFFF, 0.85}, .blur = {10, 10}, .strength = 4});
}

void IconControl::showActivePicture(bool active) {
    _bm.setVisible(!active);
    _bmActive.setVisible(active);
}

}  // namespace vizlume
