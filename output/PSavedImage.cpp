/*
 * Shows the finished picture with its logo and takes a save through its pause, the photo library
 * and the badge's fades. showSavedImage() has to come first, because it builds the bitmap that the
 * save adds. _isStatusSaving is up from the start of a save to the end of the last fade, unless an
 * error or closing the preview lowers it sooner. _step holds the chain's current timer or tween.
 */
#include "output/PSavedImage.h"

#include <algorithm>

#include "menus/controls/Labels.h"
#include "output/Logo.h"
#include "output/PMenuBottomSavedImage.h"
#include "platform/Image.h"
#include "platform/Numbers.h"

namespace vizlume {
namespace {

constexpr int kRoomAbove = 140;       // for the close button
constexpr int kRoomBelow = 110 + 80;  // for the share row

// In milliseconds. The pause lets the saving badge reach the screen.
constexpr double kPause = 100;
constexpr double kFadeIn = 500;
constexpr double kFadeOut = 2000;

Layer& addBadge(Layer& parent, const std::string& message) {
    Layer& badge = parent.add();
    Layer& text = badge.add<TextField>(message, TextStyle{Global.font, 36, 0xFFFFFF, 5});
    // The box is sized from the text: 200 by 40 gives 240 by 80.
    const Rect box{0, 0, 1.2 * text.width(), 2 * text.height()};
    badge.drawing().fill(Path::roundRect(box, 16), Color{0x000000, 0.8});
    badge.drawing().stroke(Path::roundRect(box, 16), {2, {0xFFFFFF, 0.8}});
    centreIn(text, box);
    centreIn(badge, Global.visibleArea());
    badge.setVisible(false);
    return badge;
}

}  // namespace

PSavedImage::PSavedImage(ED& ed)
    : _ed(ed),
      _preview(add()),
      _shareRow(add<PMenuBottomSavedImage>(ed)),
      _savedBadge(addBadge(*this, Lang.strSavedCameraRoll)),
      _savingBadge(addBadge(*this, Lang.strSavingCameraRoll)) {
    _shareRow.setY(Global.stageHeight - Global.statusBarHeight - BottomPanel::kRowHeight);
    _closed.listen([this] {
        _preview.removeChildren();
        _bmdSavedImage = {};
        _isStatusSaving = false;
    });
}

void PSavedImage::showSavedImage(const Bitmap& picture) {
    _bmdSavedImage = withLogo(picture);
    const int boxWidth = toInt(Global.stageWidth * 0.9);
    // A free height of 806 gives a box 685 high.
    const int boxHeight = toInt((Global.stageHeight - topLine() - kRoomBelow - kRoomAbove) * 0.85);
    _preview.removeChildren();
    Image& image = _preview.add<Image>(_bmdSavedImage);
    // The smaller ratio makes the picture fit both ways and keeps its proportions.
    image.setScale(std::min(boxWidth / image.width(), boxHeight / image.height()));
    image.setPosition((Global.stageWidth - image.width()) / 2, topLine() + kRoomAbove);
}

void PSavedImage::saveToCameraRoll() {
    // Tests and raises the flag in one step, so a second call during a save does nothing.
    if (std::exchange(_isStatusSaving, true)) return;
    _savedBadge.setVisible(false);
    _savingBadge.setVisible(true);
    _step = _ed.clock().after(kPause, [this] { addToLibrary(); });
}

void PSavedImage::addToLibrary() {
    const Result<> added = _ed.host().photoLibrary().add(_bmdSavedImage);
    _savingBadge.setVisible(false);
    if (!added) {
        // Lowered at once, so that the user can try again.
        _isStatusSaving = false;
        _ed.dispatchEvt("Error_InternalError");
        return _ed.reportError("@PSavedImage", "saveToCameraRoll " + added.error());
    }
    // Transparent before it is visible, or the badge would flash up before its fade.
    _savedBadge.setAlpha(0);
    _savedBadge.setVisible(true);
    fadeSavedBadge(0, 1, kFadeIn, [this] {
        fadeSavedBadge(1, 0, kFadeOut, [this] {
            _savedBadge.setVisible(false);
            // Only now may another save begin, at least 100 + 500 + 2000 = 2600 ms after the last
            // one started.
            _isStatusSaving = false;
        });
    });
}

void PSavedImage::fadeSavedBadge(double from, double to, double duration, std::function<void()> done) {
    const auto setAlpha = [this](double alpha) { _savedBadge.setAlpha(alpha); };
    _step = _ed.clock().tween(from, to, duration, easeInOutQuint, setAlpha, std::move(done));
}

}  // namespace vizlume
