#pragma once

#include "menus/BottomPanel.h"
#include "menus/controls/Tile.h"
#include "menus/panels/MakeupItems.h"

namespace vizlume {

/// What the colour picker and the shape picker share: for each makeup item a strip of tiles, exactly one of them
/// marked. A pick writes the tile's value into the edit state, records the list in `Global` and sends the picker's hub
/// event.
class TilePicker : public BottomPanel {
public:
    /// The panel with the bar of the list that was shown last.
    PanelName backMenuPanelName() const { return _backMenuPanelName; }

    /// Selects the first tile: of the lashes or the brows when `cat` is their title, else of every list. It sends no
    /// event, and nor do the user's picks for the next second.
    void resetClickedActivate(std::string_view cat);
    void resetPositions();

protected:
    static constexpr double kTileSide = 90;
    static constexpr double kTileLine = 1.5;
    static constexpr double kTilePitch = kTileSide + kTileLine + 16;

    struct Choice {
        int value;
        std::unique_ptr<Layer> face;  ///< lies over the tile's frame and mark, and takes the taps
    };
    struct ListLayout {
        int indent;        ///< of the list in its strip
        double firstTile;  ///< in the list, in pitches
    };

    /// `lastPicked` is the member of `Global` that learns the gage name of each selection.
    TilePicker(ED& ed, std::string_view pickEvent, std::string& lastPicked);

    /// Gives the layer whose children are the list's tiles.
    Layer& addList(const MakeupItem& item, int EditState::*field, std::vector<Choice> choices, ListLayout layout);
    /// Shows the list of that gage name, and hides the others.
    void showList(std::string_view cat);
    /// Selects in each list the first tile with the value that the edit state holds, as silently as a reset.
    void updateListActivate();

private:
    struct List {
        const MakeupItem* item;
        int EditState::*field;
        PMenuSlider* strip;
        std::vector<int> values = {};
        std::vector<Layer*> marks = {};
    };

    void select(const List& list, size_t index);
    void silence();

    std::string_view _pickEvent;
    std::string& _lastPicked;
    std::vector<List> _lists;
    PanelName _backMenuPanelName = PanelName::PMenuBottomMakeup;
    bool _flgEventDispach = true;
    Subscriptions _silences;
};

}  // namespace vizlume
