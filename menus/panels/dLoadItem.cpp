/*
 * Loads a tile's picture from the cache or the network, then turns taps into probes of the
 * service. `_frame` serves as the state: it is set by show() and cleared by fail(), and taps and
 * outlines need it. The download and the later probe share `_request`.
 */
#include "menus/panels/dLoadItem.h"

#include "app/common/LoadingPicture.h"
#include "menus/controls/IconControl.h"
#include "platform/Numbers.h"

namespace vizlume {
namespace {

constexpr Rect kBlank{0, 0, 110, 110};
constexpr LoadingPicture::Look kSpinner{12, 12, 3, 2, 0x444444, 0xDDDDDD};
constexpr double kThumbnailScale = 1.5;
constexpr double kLine = 2;
constexpr Rgb kPickedColor = 0xFF0000;
constexpr Rgb kUnpickedColor = 0x808080;
/// A finger that went this far has dragged the strip.
constexpr double kDragDistance = 20;

}  // namespace

dLoadItem::dLoadItem(ED& ed, std::string url, const std::string& savedName, HttpRequest probe)
    : _ed(ed), _url(std::move(url)), _probe(std::move(probe)), _cache(ed, savedName) {
    name = savedName;
    setCached(true);
    drawing().fill(Path::rect(kBlank), Color{0xFFFFFF});
    touchBegin.listen([this](const TouchEvent& touch) { _mouseX = toInt(touch.position.x); });
    tap.listen([this](const TouchEvent& touch) {
        // Only the horizontal distance counts: a touch from 100 to 119 picks, one from 100 to 120
        // does not.
        if (_frame && std::abs(_mouseX - touch.position.x) < kDragDistance) pick();
    });
}

void dLoadItem::loadItem() {
    // A cache hit emits `load_comp` inside this call, so listeners must be attached beforehand.
    if (const Bitmap cached = _cache.read(); !cached.empty()) return show(cached);
    LoadingPicture::show(*this, kSpinner, kBlank.centre().x, kBlank.centre().y).start(_ed.clock());
    _request = _ed.host().http().send({.url = _url}, [this](const HttpAnswer& answer) { receive(answer); });
}

void dLoadItem::receive(const HttpAnswer& answer) {
    if (!answer) return fail(answer.error());
    const auto thumbnail = decodeThumbnail(*answer);
    if (!thumbnail) return fail(thumbnail.error());
    // Reached only once the bytes have decoded, so a broken answer never enters the cache.
    _cache.write(*thumbnail);
    show(*thumbnail);
}

void dLoadItem::show(const Bitmap& thumbnail) {
    // Clears the spinner away, which also makes the thumbnail the first child; drawFrame() relies
    // on that to find the picture's bounds.
    removeChildren();
    add().drawing().drawBitmap(thumbnail, Matrix::scaling(kThumbnailScale, kThumbnailScale));
    _frame = &add();
    drawFrame(kUnpickedColor);
    load_comp.emit();
}

void dLoadItem::active() {
    if (_frame) drawFrame(kPickedColor);
}

void dLoadItem::deactive() {
    // Without a frame `_request` may still be the thumbnail's download, which must not be
    // cancelled.
    if (!_frame) return;
    _request.cancel();
    drawFrame(kUnpickedColor);
}

void dLoadItem::drawFrame(Rgb outline) {
    const Rect picture = children().front()->bounds();
    Drawing& frame = _frame->drawing();
    frame.clear();
    frame.stroke(Path::rect(picture.expanded(-kLine, -kLine)), {.width = kLine, .color = {0xF0F0F0}, .hinted = true});
    frame.stroke(Path::rect(picture), {.width = kLine, .color = {outline}, .hinted = true});
}

void dLoadItem::pick() {
    tapped.emit();
    _request = _ed.host().http().send(
        _probe, [this](const HttpAnswer& answer) { answer ? complete.emit() : fail(answer.error()); });
}

void dLoadItem::fail(const std::string& reason) {
    // The frame is one of the children removed next, so the pointer has to go as well.
    _frame = nullptr;
    removeChildren();
    add<Image>(iconAsset("failed_image"));
    failed.emit(reason);
}

}  // namespace vizlume
