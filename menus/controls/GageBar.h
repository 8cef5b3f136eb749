#pragma once

#include "app/common/Lang.h"
#include "menus/controls/GageControl.h"

namespace vizlume {

/// The slider of a simulation: a title, the track between two end labels, and RESET.
class GageBar : public GageControl {
public:
    struct Settings {
        const Gage* gage;
        LangId title = nullptr;
        std::string_view barLabelL = {};  ///< The end labels are the same in every language.
        std::string_view barLabelR = {};
        bool isNeedReset = true;
        int resetPosXIntent = 0;  ///< moves RESET to the right
    };

    GageBar(ED& ed, const Settings& settings);

    // Both commit at once.
    void reset() { set(initValue()); }
    void setVal(int val) { set(val); }
};

}  // namespace vizlume
