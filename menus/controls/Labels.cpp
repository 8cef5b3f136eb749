/*
 * Derives text styles and label sizes from the language settings in Global, and centres layers.
 */
#include "menus/controls/Labels.h"

#include "app/common/Global.h"

namespace vizlume {

TextStyle menuTextStyle(int size) {
    return {Global.font, size, Global.bottomMenuFontColor, 5};
}

LabelSizes labelSizes() {
    const std::string& lang = Global.lang;
    if (lang == "ru") return {18, 24, 18};
    if (lang == "es" || lang == "pt" || lang == "fr" || lang == "de") return {21, 26, 20};
    return {24, 30, 22};
}

void centreIn(Layer& layer, const Rect& area) {
    // A layer 40 wide in an area centred on x 100 goes to 80.
    layer.setPosition(area.centre().x - layer.width() / 2, area.centre().y - layer.height() / 2);
}

}  // namespace vizlume
