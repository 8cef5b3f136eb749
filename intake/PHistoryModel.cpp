/*
 * Lays the history screen out once and refills its grid from the models directory at each
 * showRecentHistory(). The delete button and the empty message start hidden, and the listing then
 * shows one or the other. Each cell keeps the stem of its own set for the tap. Failures to list,
 * to load a thumbnail or to delete send "Error_InternalError".
 */
#include "intake/PHistoryModel.h"

#include "app/common/Global.h"
#include "app/common/Lang.h"
#include "intake/ModelFiles.h"
#include "menus/controls/ButtonFlat.h"
#include "menus/controls/Tile.h"
#include "platform/Files.h"
#include "platform/Image.h"
#include "platform/ImageCodecs.h"
#include "platform/Log.h"

namespace vizlume {
namespace {

constexpr std::string_view kReporter = "@PHistoryModel";
constexpr int IMGLENMAX = 250;  // a cell's side
constexpr int kColumns = 3;
constexpr int kCellPitch = 290;
constexpr Point kFirstCell{80, 40};

TextStyle whiteText(int size) {
    return {Global.font, size, 0xFFFFFF, 5};
}

void centreAcross(Layer& layer, double y) {
    layer.setPosition((Global.stageWidth - layer.width()) / 2, y);
}

/// As wide as a cell, and cut at its bottom.
Result<Bitmap> loadThumbnail(const std::string& path) {
    const Result<std::string> file = readFile(path);
    const Result<Bitmap> picture = file ? decodeImage(*file, Global.IMGLENMAX) : file.failure();
    if (!picture) return picture;
    // The crop is a square of the picture's width: 200 by 300 keeps its top 200 rows, while 300 by
    // 200 gets 100 empty rows below. Either way the resize does not distort it.
    const Bitmap top = picture->cropped({0, 0, picture->width(), picture->width()});
    return top.resized(IMGLENMAX, IMGLENMAX);
}

}  // namespace

PHistoryModel::PHistoryModel(ED& ed)
    : _ed(ed),
      _spDeleteButton(add<ButtonFlat>(ed.screen(), ButtonFlat::Look{.radius = 8, .fontSize = 36, .fontColor = 0xFFFFFF},
                                      Lang.strClear)),
      _txtNoHistory(add<TextField>(Lang.strPHistoryModelRecentHistoryNotFound, whiteText(36))),
      _spRecentHistoryPanel(add()) {
    Layer& title = add<TextField>(Lang.strPHistoryModelRecentHistory, whiteText(48));
    // The order matters from here on: each position is derived from the y and height of the item
    // placed before it.
    centreAcross(title, Global.stageHeight / 6.0 + topLine());
    centreAcross(_spDeleteButton, title.y() + title.height() + 40);
    centreAcross(_txtNoHistory, _spDeleteButton.y() + _spDeleteButton.height() + 20);
    _spRecentHistoryPanel.setY(_spDeleteButton.y() + 80);
    _spDeleteButton.setVisible(false);
    _txtNoHistory.setVisible(false);
    _spDeleteButton.tap.listen([this](const TouchEvent&) { delRecentHistory(); });
}

void PHistoryModel::showRecentHistory() {
    _spRecentHistoryPanel.removeChildren();
    Result<std::vector<ModelFileSet>> sets = listModelFileSets();
    if (!sets) {
        logLine(sets.error());
        _ed.dispatchEvt("Error_InternalError");
        // An empty list takes the place of the failure, so the steps below can dereference it and
        // show the screen as for an empty history.
        sets = {};
    }
    // Incomplete sets are left out of the grid, but delRecentHistory() does not filter and removes
    // them too.
    std::erase_if(*sets, [](const ModelFileSet& set) { return !set.isWhole(); });
    _txtNoHistory.setVisible(sets->empty());
    _spDeleteButton.setVisible(!sets->empty());
    for (const ModelFileSet& set : *sets) addCell(set);
}

void PHistoryModel::addCell(const ModelFileSet& set) {
    const Result<Bitmap> thumbnail = loadThumbnail(set.thumbnailPath());
    if (!thumbnail) {
        _ed.dispatchEvt("Error_InternalError");
        return _ed.reportError(kReporter, "onIoErrorEvent");
    }
    // Counting the cells already there, rather than the sets, leaves no gap where a thumbnail
    // failed to load.
    const int n = std::ssize(_spRecentHistoryPanel.children());
    Tile& cell = _spRecentHistoryPanel.add<Tile>();
    cell.add<Image>(*thumbnail);
    // For n = 4 the column is 1 and the row is 1, which puts the cell at x 370 and y 330.
    cell.setPosition(kFirstCell.x + kCellPitch * (n % kColumns), kFirstCell.y + kCellPitch * (n / kColumns));
    // The stem is captured by value because `set` belongs to a list that is gone by the time of a
    // tap.
    cell.tap.listen([this, stem = set.stem()](const TouchEvent&) {
        Global.selectedRecentHistoryPath = stem;
        _ed.dispatchEvt("Clicked_RecentHistoryModel");
    });
}

void PHistoryModel::delRecentHistory() {
    _spRecentHistoryPanel.removeChildren();
    _spDeleteButton.setVisible(false);
    const Result<std::vector<ModelFileSet>> sets = listModelFileSets();
    Result<> outcome = sets ? Result<>() : sets.failure();
    // The loop ends at the first set that reports a failure, and the sets after it stay on disk.
    for (size_t i = 0; outcome && i < sets->size(); ++i) outcome = (*sets)[i].remove();
    if (outcome) return;
    _ed.dispatchEvt("Error_InternalError");
    _ed.reportError(kReporter, "delRecentHistory " + outcome.error());
}

}  // namespace vizlume
