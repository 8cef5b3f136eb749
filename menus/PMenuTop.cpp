/*
 * Creates four icon buttons and sets them in two columns at equal distances from the stage's
 * edges. The controls handle their own touches, so only the motion switch is kept for later calls.
 */
#include "menus/PMenuTop.h"

#include "app/common/Global.h"
#include "menus/controls/ButtonIcon.h"

namespace vizlume {
namespace {

constexpr std::string_view kCategory = "Top";
constexpr Icon kMotion{&LangTexts::strIconMenuTopMotion, "icon_topmenu_pause", "icon_topmenu_play"};
constexpr Icon kCamera{&LangTexts::strIconMenuTopCamera, "icon_topmenu_camera"};
constexpr Icon kCompare{&LangTexts::strIconMenuTopCompare, "icon_topmenu_compare"};
constexpr Icon kReset{&LangTexts::strIconMenuTopReset, "icon_topmenu_reset"};

/// The pictures line up, however wide the labels are.
void stack(IconControl& upper, IconControl& lower, double centre) {
    // The lower icon's offset includes the upper one's height: with a height of 100 the two
    // offsets are 40 and 220.
    upper.centreOn(centre, 40);
    lower.centreOn(centre, 120 + upper.height());
    upper.addLabelGlow();
    lower.addLabelGlow();
}

}  // namespace

PMenuTop::PMenuTop(ED& ed) : _icoMotion(add<ButtonIconSwitch>(ed, kMotion, kCategory)) {
    ButtonIcon& camera = add<ButtonIcon>(ed, kCamera, kCategory);
    ButtonIcon& compare = add<ButtonIcon>(ed, kCompare, kCategory);
    ButtonIcon& reset = add<ButtonIcon>(ed, kReset, kCategory);

    // On a stage 640 wide with a camera picture 100 wide this is 32 + 50 = 82, and the right
    // column is centred on 558.
    const double fromEdge = Global.stageWidth / 20.0 + camera.pictureWidth() / 2;
    stack(_icoMotion, reset, fromEdge);
    stack(camera, compare, Global.stageWidth - fromEdge);
}

}  // namespace vizlume
