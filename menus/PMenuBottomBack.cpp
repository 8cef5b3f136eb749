/*
 * Builds a bar of fixed height with two arrow pictures centred on the same spot, so turning the
 * arrow only swaps which one is visible.
 */
#include "menus/PMenuBottomBack.h"

#include "menus/controls/Labels.h"

namespace vizlume {

constexpr int kHeight = 80;

PMenuBottomBack::PMenuBottomBack(ED& ed)
    : BottomPanel(ed, kHeight, Global.bottomMenuEndColor),
      _bmDown(add<Image>(iconAsset("menu_down"))),
      _bmUp(add<Image>(iconAsset("menu_up"))) {
    centreIn(_bmDown, frame());
    centreIn(_bmUp, frame());
    inverseArrow(true);
}

// `PanelDeck` reads this visibility back through `isArrowDown` to decide what a tap does, so it is
// state as well as look.
void PMenuBottomBack::inverseArrow(bool isDown) {
    _bmDown.setVisible(isDown);
    _bmUp.setVisible(!isDown);
}

}  // namespace vizlume
