/*
 * Fills the share row with Save and then the targets available while it is built, in the order of
 * kShareTargets; without sharing only Save remains.
 */
#include "output/PMenuBottomSavedImage.h"

#include "output/ShareTargets.h"

namespace vizlume {

PMenuBottomSavedImage::PMenuBottomSavedImage(ED& ed) : BottomPanel(ed, kRowHeight) {
    std::vector<Icon> icons{{&LangTexts::strIconMenuShareSave, "icon_save", "icon_save"}};
    for (const ShareTarget& target : kShareTargets) {
        if (ed.host().sharing() && target.isAvailable(*ed.host().sharing())) icons.push_back(target.icon);
    }
    PMenuSlider& strip = addStrip({.sh = 20});
    const std::vector<ButtonIcon*> buttons = putButtons(strip, icons, "Share");
    // Skips Save, which is always the first button, so the subspan is valid.
    for (ButtonIcon* button : std::span(buttons).subspan(1)) {
        button->setScale(0.9);
        button->setY(40);
    }
    strip.surroundMenu(1, buttons.size() - 1, Lang.strIconMenuShare);
}

}  // namespace vizlume
