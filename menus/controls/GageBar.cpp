/*
 * Lays out one gage bar with an optional title, end words and reset button, placing them from a
 * title column a quarter of the stage wide and from the track's end.
 */
#include "menus/controls/GageBar.h"

#include <algorithm>

#include "app/common/Global.h"
#include "menus/controls/Labels.h"

namespace vizlume {
namespace {

// The room for an end word is this less the indent and the thumb's radius. If that radius were 20,
// 60 units would remain: a word 120 wide is scaled to 0.5, and one of 50 keeps its width.
constexpr int kEndLabelRoom = 100;
constexpr double kEndLabelIndent = 20;

/// Titles lie to the left of this x.
int titleColumn() {
    return Global.stageWidth / 4;
}

}  // namespace

GageBar::GageBar(ED& ed, const Settings& settings)
    : GageControl(ed, *settings.gage, titleColumn() + kEndLabelRoom, Global.stageWidth * 2 / 5.0) {
    const LabelSizes sizes = labelSizes();
    if (settings.title) {
        addTitle(Lang.*settings.title, {Global.fontDefault, sizes.gageTitle, Global.bottomMenuFontColor},
                 titleColumn() - 10);
    }
    if (!settings.barLabelL.empty()) {
        const TextStyle style{Global.fontDefault, sizes.gageEnd, Global.bottomMenuLabelFontColor};
        for (const auto& [word, x] :
             {std::pair{settings.barLabelL, double(titleColumn())}, {settings.barLabelR, trackEnd()}}) {
            TextField& label = add<TextField>(word, style);
            // The longest words are set narrower, or they would touch the thumb or RESET.
            label.setScale(std::min(1.0, (kEndLabelRoom - kEndLabelIndent - kDotRadius) / label.width()), 1);
            place(label, x + kEndLabelIndent);
        }
    }
    // The end word's room is left free even when there are no words, so the reset button's place
    // does not depend on them.
    if (settings.isNeedReset) addReset(trackEnd() + kEndLabelRoom + settings.resetPosXIntent, [this] { reset(); });
}

}  // namespace vizlume
