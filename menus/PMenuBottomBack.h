#pragma once

#include "menus/BottomPanel.h"

namespace vizlume {

/// The bar under the panels. Its arrow points down while a tap steps back, and up while the menus are folded away.
class PMenuBottomBack : public BottomPanel {
public:
    explicit PMenuBottomBack(ED& ed);

    void inverseArrow(bool isDown);
    bool isArrowDown() const { return _bmDown.visible(); }

private:
    Image& _bmDown;
    Image& _bmUp;
};

}  // namespace vizlume
