/*
 * Builds three message boxes up front and afterwards only switches which of them is visible. The
 * photo lies in a layer of its own below the dimming, so changing the message leaves it alone.
 * Both the boxes and the photo are placed from the stage size in `Global`, which must be set
 * before the overlay is made.
 */
#include "app/common/PWaitingAnalysing.h"

#include <algorithm>

#include "app/common/Global.h"
#include "app/common/Lang.h"
#include "app/common/LoadingPicture.h"
#include "platform/Image.h"
#include "platform/Numbers.h"
#include "platform/TextField.h"

namespace vizlume {
namespace {

constexpr LoadingPicture::Look kSpinner{36, 12, 6, 12, 0x666666, 0xFFFFFF};
constexpr double kSpinnerSize = 2 * kSpinner.radius + kSpinner.strokeWidth;

void centreInVisibleArea(Layer& layer) {
    layer.setPosition((Global.stageWidth - layer.width()) / 2, (Global.stageHeight - layer.height()) / 2);
}

/// With a clock the box is twice as high and has a spinner over its text.
Layer& addMessageBox(Layer& parent, const std::string& message, Clock* spinnerClock) {
    Layer& box = parent.add();
    auto& text = box.add<TextField>(message, TextStyle{Global.fontDefault, 48, 0xFFFFFF, 5});
    const Rect area{0, 0, 2 * text.width(), (spinnerClock ? 4 : 2) * text.height()};
    box.drawing().fill(Path::roundRect(area, 16), Color{0x000000, 0.8});
    text.setPosition(text.width() / 2, (area.height - text.height()) / 2 + (spinnerClock ? 0.8 * text.height() : 0));
    centreInVisibleArea(box);
    if (spinnerClock) {
        // The spinner size is 2 * 36 + 6 = 78, so its centre lies 19.5 left of the box's centre
        // and 46.8 above it.
        const Point centre = area.centre() - Point{0.25, 0.6} * kSpinnerSize;
        LoadingPicture::show(box, kSpinner, centre.x, centre.y).start(*spinnerClock);
    }
    return box;
}

}  // namespace

// The order of the members is the stacking order: the photo is added before the dimming and so
// lies under it.
PWaitingAnalysing::PWaitingAnalysing(Clock& clock)
    : _photo(add()),
      _dimming(add()),
      _analysing(addMessageBox(_dimming, Lang.strAnalyzingImage, &clock)),
      _pleaseWait(addMessageBox(_dimming, Lang.strPleaseWait, nullptr)),
      _downloading(addMessageBox(_dimming, Lang.strDownloading, &clock)) {
    _dimming.drawing().fill(Path::rect(Global.visibleArea()), Color{0x000000, 0.3});
    messagePleaseWait();
}

void PWaitingAnalysing::showImage(const Bitmap& photo) {
    showOnly(_analysing);
    _photo.removeChildren();
    // An empty photo still clears the old one and leaves the analysing message up.
    if (photo.empty()) return;
    Image& image = _photo.add<Image>(photo);
    // The 1.0 keeps small photos from growing. On a stage of 1000 by 1000, a photo of 1800 by 1000
    // gets min(1, 900 / 1800, 700 / 1000) = 0.5.
    image.setScale(std::min(
        {1.0, toInt(0.9 * Global.stageWidth) / image.width(), toInt(0.7 * Global.stageHeight) / image.height()}));
    centreInVisibleArea(image);
}

void PWaitingAnalysing::hideImage() {
    setVisible(false);
    _photo.removeChildren();
}

// Every child of `_dimming` counts as a message, so anything else added there would be hidden by
// the next switch.
void PWaitingAnalysing::showOnly(const Layer& box) {
    for (const auto& each : _dimming.children()) each->setVisible(each.get() == &box);
}

}  // namespace vizlume
