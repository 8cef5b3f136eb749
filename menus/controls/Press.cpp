/*
 * A touch begin reports true and starts the wait for a touch end, which reports false.
 */
#include "menus/controls/Press.h"

namespace vizlume {

void Press::watch(Layer& control) {
    _begins += control.touchBegin.connect([this](const TouchEvent&) {
        _end = _screen.touchEnd.connect([this](const TouchEvent&) { end(); });
        _changed(true);
    });
}

void Press::end() {
    _end.cancel();
    _changed(false);
}

}  // namespace vizlume
