/*
 * Requests the list of accessories of one kind, makes a tile for each item in the answer and
 * reports picks to the hub. A tile is owned by `_loading` until its thumbnail has arrived or
 * failed, and then by the strip; `_tiles` keeps plain pointers to all of them, so that marking
 * reaches both groups.
 */
#include "menus/panels/PMenuBottomAccessoriesLoad.h"

#include "app/common/Global.h"
#include "app/common/Lang.h"
#include "menus/controls/Labels.h"
#include "platform/Log.h"
#include "platform/Strings.h"
#include "platform/Xml.h"

namespace vizlume {

constexpr double kLoadedTileScale = 0.9;

PMenuBottomAccessoriesLoad::PMenuBottomAccessoriesLoad(ED& ed, std::string_view cat, PMenuSlider& strip)
    : _ed(ed),
      _cat(cat),
      _strip(strip),
      _listRequest{.url = concat(Global.scriptUrl("getItems.html"), "?items=", cat)} {}

void PMenuBottomAccessoriesLoad::load() {
    // Clearing the strip destroys the tiles it owns, so the pointers in `_tiles` have to go as
    // well before anything marks a tile.
    _strip.clearAll();
    _loading.clear();
    _tiles.clear();
    // Put in before the request is sent, so it comes first and is there even when the request
    // fails.
    putNothingTile();
    _request = _ed.host().http().send(_listRequest, [this](const HttpAnswer& answer) { receiveList(answer); });
}

void PMenuBottomAccessoriesLoad::putNothingTile() {
    constexpr Rect kSquare{0, 0, 145, 145};
    Tile& tile = _strip.putAccessoriesMenu(std::make_unique<Tile>());
    tile.setCached(true);
    tile.drawing().fill(Path::rect(kSquare), Color{0xFFFFFF});
    tile.drawing().stroke(Path::rect(kSquare), {.width = 2, .color = {0x888888}, .hinted = true});
    const TextStyle style{Global.fontDefault, 24, Global.bottomMenuLabelFontColor, 5};
    centreIn(tile.add<TextField>(Lang.strNothing, style), kSquare);
    tile.tap.listen([this](const TouchEvent&) { reset(); });
}

void PMenuBottomAccessoriesLoad::receiveList(const HttpAnswer& answer) {
    if (!answer) {
        _ed.dispatchEvt("Error_NetworkError");
        return _ed.reportWarning("@PMenuBottomAccessoriesLoad", "onIoErrorEvent");
    }
    const auto list = parseXml(*answer);
    if (!list) return logLine(concat("The list of ", _cat, " items is malformed: ", list.error()));

    Global.imgCache = list->childText("imgCache");
    for (const XmlElement& item : list->children) {
        // The `imgCache` element is a child of the same list, so children with other names are
        // passed over.
        if (item.name == "item") loadTile(item.childText("imageSumb"), item.childText("image"));
    }
}

void PMenuBottomAccessoriesLoad::loadTile(std::string_view imageSumb, std::string_view image) {
    // The root ends in "/", so no path can lead to another host.
    auto owned = std::make_unique<dLoadItem>(_ed, Global.myDomain + percentEncode(imageSumb, "/"), std::string(image),
                                             _listRequest);
    dLoadItem& tile = *owned;
    _tiles.push_back(&tile);
    // Only the owning pointer moves, so `tile` and the key in the map stay valid. The entry must
    // exist before `loadItem` runs, since `putTile` looks it up.
    _loading[&tile] = std::move(owned);

    tile.load_comp.listen([this, &tile] {
        // An item that is already worn gets its mark when its thumbnail arrives.
        if (_ed.curAccessoriesFilename == tile.name) tile.active();
        tile.setScale(kLoadedTileScale);
        putTile(tile);
    });
    tile.failed.listen([this, &tile](const std::string& reason) {
        _ed.reportWarning("PMenuBottomAccessoriesLoad", "onFailed_tmpLoader " + reason);
        putTile(tile);
    });
    tile.tapped.listen([this, &tile] { mark(&tile); });
    tile.complete.listen([this, &tile] {
        if (_ed.curAccessoriesFilename != tile.name) wear(tile.name);
    });
    tile.loadItem();
}

void PMenuBottomAccessoriesLoad::putTile(const dLoadItem& tile) {
    // A tile that has been handed over is no longer in the map, so a second report for it does
    // nothing.
    if (auto waiting = _loading.extract(&tile)) _strip.putAccessoriesMenu(std::move(waiting.mapped()));
}

void PMenuBottomAccessoriesLoad::reset() {
    // For the glasses this sends the name "nothing_glasses" through the same event as a real item.
    wear(concat("nothing_", _cat));
    mark(nullptr);
}

void PMenuBottomAccessoriesLoad::mark(const dLoadItem* picked) {
    for (dLoadItem* tile : _tiles) tile == picked ? tile->active() : tile->deactive();
}

void PMenuBottomAccessoriesLoad::wear(const std::string& filename) {
    _ed.curAccessoriesFilename = filename;
    _ed.dispatchEvt("Exe_LoadAccessories");
}

}  // namespace vizlume
