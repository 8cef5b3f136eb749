/*
 * Paints two kinds of cached square button, redrawing from scratch on a change: the colour or
 * picture first, then the bevel, which would otherwise be covered.
 */
#include "menus/controls/ButtonEnbos.h"

#include "menus/controls/Bevel.h"
#include "platform/Assets.h"

namespace vizlume {

ButtonEnbos::ButtonEnbos(Rgb color, double side) : _box{0, 0, side, side} {
    setCached(true);
    changeColor(color);
}

void ButtonEnbos::changeColor(Rgb color) {
    drawing().clear();
    drawing().fill(Path::rect(_box), swatchPaint(color, _box.width, _box.height));
    Bevel().drawInside(drawing(), _box);
}

ButtonEnbosBitmap::ButtonEnbosBitmap(std::span<const std::string_view> pictures, double side)
    : _pictures(pictures), _box{0, 0, side, side} {
    setCached(true);
    changeBitmap(0);
}

void ButtonEnbosBitmap::changeBitmap(int ind) {
    // `_shown` starts at -1, so the constructor's call with 0 gets through and draws the first
    // picture. With no pictures the button stays blank.
    if (ind < 0 || ind >= std::ssize(_pictures) || ind == _shown) return;
    _shown = ind;
    const Bitmap picture = loadBitmap(_pictures[ind]);
    drawing().clear();
    drawing().drawBitmap(picture, Matrix::scaling(_box.width / picture.width(), _box.height / picture.height()));
    Bevel().drawInside(drawing(), _box);
}

}  // namespace vizlume
