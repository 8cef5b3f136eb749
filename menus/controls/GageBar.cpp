#include "menus/controls/GageBar.h"

#include "app/common/Global.h"
#include "menus/controls/Labels.h"

namespace vizlume {
namespace {

constexpr int kEndLabelRoom = 100;
constexpr int kEndLabelIndent = 20;

/// Titles lie to the left of this x.
int titleColumn() {
    return Global.stageWidth / 4;
}

}  // namespace

GageBar::GageBar(ED& ed, const Settings& settings)
    : GageControl(ed, *settings.gage, settings.range, titleColumn() + kEndLabelRoom, Global.stageWidth * 2 / 5.0) {
    const LabelSizes sizes = labelSizes();
    if (settings.title) {
        addTitle(Lang.*settings.title, {Global.fontDefault, sizes.gageTitle, Global.bottomMenuFontColor},
                 titleColumn() - 10);
    }
    const auto addEndLabel = [&](std::string_view label, double roomLeft) {
        const TextStyle style{Global.fontDefault, sizes.gageEnd, Global.bottomMenuLabelFontColor};
        if (!label.empty()) place(add<TextField>(label, style), roomLeft + kEndLabelIndent);
    };
    addEndLabel(settings.barLabelL, titleColumn());
    addEndLabel(settings.barLabelR, trackEnd());
    if (settings.isNeedReset) addReset(trackEnd() + kEndLabelRoom + settings.resetPosXIntent, [this] { reset(); });
}

}  // namespace vizlume
