/*
 * Fills the colour picker and the shape picker with one list for each makeup item that has a
 * colour or a shape. A choice pairs the value to store with the layer shown on its tile, and
 * `addList` receives them along with the state member that the list belongs to. The brow list is
 * then rearranged into two framed groups.
 */
#include "menus/panels/Pickers.h"

#include "menus/controls/Bevel.h"
#include "menus/controls/GroupFrame.h"
#include "menus/controls/MakeupShapes.h"

namespace vizlume {
namespace {

// `first` and `last` are positions among the children of the list, both included.
struct BrowGroup {
    size_t first;
    size_t last;
    double shift;
    LangId caption;
};

// Tile 0 belongs to neither group and keeps its place. The second group moves 100 further than the
// first, which opens a gap for the side margins of the two frames.
constexpr BrowGroup kBrowGroups[]{
    {1, 9, GroupFrame::kIndent, &LangTexts::strEyeBrowsListFemale},
    {10, 17, GroupFrame::kIndent + 100, &LangTexts::strEyeBrowsListMale},
};

}  // namespace

PMenuBottomMakeupColorPanel::PMenuBottomMakeupColorPanel(ED& ed)
    : TilePicker(ed, "Clicked_ColorList", Global.lastPickedColorListName) {
    for (const MakeupItem& item : kMakeupItems) {
        if (item.gage->color) createColorPanel(item);
    }
}

void PMenuBottomMakeupColorPanel::createColorPanel(const MakeupItem& item) {
    const Path inset = Path::rect(Rect{0, 0, kTileSide, kTileSide}.expanded(-2 * kTileLine, -2 * kTileLine));
    std::vector<Choice> choices;
    for (const Rgb color : item.swatches) {
        // Here the stored value is the colour itself, whereas a shape is stored as its position in
        // the list.
        choices.push_back({color, std::make_unique<Layer>()});
        choices.back().face->drawing().fill(inset, swatchPaint(color, kTileSide, kTileSide));
    }
    addList(item, item.gage->color, std::move(choices), {.indent = 120, .firstTile = 0.5});
}

PMenuBottomMakeupShapePanel::PMenuBottomMakeupShapePanel(ED& ed)
    : TilePicker(ed, "Clicked_ShapeList", Global.lastPickedShapeListName) {
    for (const MakeupItem& item : kMakeupItems) {
        if (item.gage->shape) createShapePanel(item);
    }
}

void PMenuBottomMakeupShapePanel::createShapePanel(const MakeupItem& item) {
    std::vector<Choice> choices;
    for (const std::string_view asset : makeupShapes(*item.gage).pictures) {
        auto picture = std::make_unique<Image>(asset);
        picture->setSize(kTileSide - 2 * kTileLine, kTileSide - 2 * kTileLine);
        picture->setPosition(kTileLine, kTileLine);
        // The tile is cached already; a cache of its own would push the picture onto whole pixels.
        picture->setCached(false);
        // The size is read before the new choice is added, so the first picture gets 0, the next 1
        // and so on.
        choices.push_back({int(choices.size()), std::move(picture)});
    }
    Layer& list = addList(item, item.gage->shape, std::move(choices), {.indent = 60, .firstTile = 1});
    if (item.gage == &gageBarNameMakeupEyeBrows) arrangeBrowGroups(list);
}

void PMenuBottomMakeupShapePanel::arrangeBrowGroups(Layer& list) {
    constexpr double kSideMargin = 35;
    constexpr double kTopMargin = 15;
    for (const BrowGroup& group : kBrowGroups) {
        const auto& tiles = list.children();
        // The tiles are moved before the frame is measured, since its left and right edges are
        // read from their new positions. The list must have at least 18 tiles, as the second group
        // ends at 17.
        for (size_t i = group.first; i <= group.last; ++i) tiles[i]->setX(tiles[i]->x() + group.shift);
        const double left = tiles[group.first]->x();
        const double right = tiles[group.last]->x() + kTileSide + kTileLine;
        list.add<GroupFrame>(Rect{left, 0, right - left, kRowHeight}.expanded(kSideMargin, -kTopMargin),
                             Lang.*group.caption);
    }
}

}  // namespace vizlume
