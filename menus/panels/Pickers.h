#pragma once

#include "menus/panels/TilePicker.h"

namespace vizlume {

/// The swatches of each makeup item that has a colour.
class PMenuBottomMakeupColorPanel : public TilePicker {
public:
    explicit PMenuBottomMakeupColorPanel(ED& ed);

    void showColorList(std::string_view cat) { showList(cat); }
    void updateColorListActivate() { updateListActivate(); }

private:
    void createColorPanel(const MakeupItem& item);
};

/// The lash shapes, and the brow shapes in two framed groups.
class PMenuBottomMakeupShapePanel : public TilePicker {
public:
    explicit PMenuBottomMakeupShapePanel(ED& ed);

    void showShapeList(std::string_view cat) { showList(cat); }
    void updateShapeListActivate() { updateListActivate(); }

private:
    void createShapePanel(const MakeupItem& item);
    static void arrangeBrowGroups(Layer& list);
};

}  // namespace vizlume
