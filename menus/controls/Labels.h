#pragma once

#include "platform/TextField.h"

namespace vizlume {

/// The black text of captions, titles and hints, in the font of the language.
TextStyle menuTextStyle(int size = 24);

/// Languages with long words get smaller labels.
struct LabelSizes {
    int icon;
    int gageTitle;
    int gageEnd;
};
LabelSizes labelSizes();

/// Centres `layer`, whose content starts at its origin, in `area` of its parent.
void centreIn(Layer& layer, const Rect& area);

}  // namespace vizlume
