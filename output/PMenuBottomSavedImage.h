#pragma once

#include "menus/BottomPanel.h"

namespace vizlume {

/// The share row: Save, and a button for each target that the device offers at start-up.
class PMenuBottomSavedImage : public BottomPanel {
public:
    explicit PMenuBottomSavedImage(ED& ed);
};

}  // namespace vizlume
