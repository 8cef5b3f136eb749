/*
 * Builds strips of tiles and keeps their marks in step with the edit state. Taps, resets and
 * updates all end in select(), which moves the mark, writes the value and records the gage name.
 * Resets and updates call silence() first, so that these changes send no hub event.
 */
#include "menus/panels/TilePicker.h"

#include <algorithm>

#include "menus/controls/Bevel.h"

namespace vizlume {
namespace {

constexpr double kSilence = 1000;
constexpr double kTrailingRoom = 180;
constexpr Color kMarkColor{0x00FF00};

}  // namespace

TilePicker::TilePicker(ED& ed, std::string_view pickEvent, std::string& lastPicked)
    : BottomPanel(ed, kRowHeight), _pickEvent(pickEvent), _lastPicked(lastPicked) {}

Layer& TilePicker::addList(const MakeupItem& item, int EditState::*field, std::vector<Choice> choices,
                           ListLayout layout) {
    // The tap listeners keep this index and not a reference to the list, because `_lists` may move
    // its elements as it grows.
    const size_t listIndex = _lists.size();
    List& list = _lists.emplace_back(List{&item, field, &addStrip({.si = layout.indent})});
    list.strip->setVisible(false);
    Layer& tiles = list.strip->putColorList(std::make_unique<Layer>());

    constexpr Rect kFrame{0, 0, kTileSide, kTileSide};
    for (size_t index = 0; index < choices.size(); ++index) {
        Tile& tile = tiles.add<Tile>();
        tile.setCached(true);
        // Pitches are 90 + 1.5 + 16 = 107.5 wide, so with `firstTile` at 0.5 the third tile stands
        // at 2.5 * 107.5 = 268.75.
        tile.setPosition(kTilePitch * (index + layout.firstTile), (kRowHeight - kTileSide - kTileLine) / 2);
        Bevel{.lineWidth = kTileLine, .inset = 2 * kTileLine}.draw(tile.drawing(), kFrame);

        Layer& mark = tile.add();
        mark.drawing().fill(Path::rect(kFrame.expanded(kTileLine, kTileLine)), kMarkColor);
        // Marks the first tile without writing its value to the edit state.
        mark.setVisible(index == 0);
        list.marks.push_back(&mark);
        list.values.push_back(choices[index].value);

        tile.addChild(std::move(choices[index].face)).tap.listen([this, &tile, listIndex, index](const TouchEvent&) {
            if (!PMenuSlider::swallowsTapOn(tile)) select(_lists[listIndex], index);
        });
    }
    // Counts in the strip's width, so that the last tile scrolls clear of the fade.
    const Rect extent = tiles.localBounds();
    tiles.drawing().fill(Path::rect({0, 0, extent.width + kTrailingRoom, extent.height}), Color{0xFFFFFF, 0});
    return tiles;
}

// If no gage has that name, every strip is hidden and the remembered panel stays as it was.
void TilePicker::showList(std::string_view cat) {
    for (const List& list : _lists) {
        list.strip->setVisible(list.item->gage->name == cat);
        if (list.strip->visible()) _backMenuPanelName = list.item->panel;
    }
}

void TilePicker::select(const List& list, size_t index) {
    for (Layer* mark : list.marks) mark->setVisible(mark == list.marks[index]);
    _ed.*list.field = list.values[index];
    // Recorded during a silence too, so a reset of every list leaves the name of the last one
    // here.
    _lastPicked = list.item->gage->name;
    if (_flgEventDispach) _ed.dispatchEvt(_pickEvent);
}

void TilePicker::silence() {
    _flgEventDispach = false;
    _silences += _ed.clock().after(kSilence, [this] { _flgEventDispach = true; });
}

void TilePicker::resetClickedActivate(std::string_view cat) {
    silence();
    const auto named = std::ranges::find_if(
        _lists, [cat](const List& list) { return list.item->gage->shape && Lang.*list.item->title == cat; });
    if (named != _lists.end()) return select(*named, 0);
    for (const List& list : _lists) select(list, 0);
}

void TilePicker::updateListActivate() {
    silence();
    for (const List& list : _lists) {
        // A value that no tile has leaves the list's mark where it is.
        const auto value = std::ranges::find(list.values, _ed.*list.field);
        if (value != list.values.end()) select(list, value - list.values.begin());
    }
}

void TilePicker::resetPositions() {
    for (const List& list : _lists) list.strip->reset();
}

}  // namespace vizlume
