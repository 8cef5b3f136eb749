#include "intake/PSelectModelCommon.h"

#include "intake/GetImgScale.h"
#include "platform/Canvas.h"
#include "platform/ImageCodecs.h"
#include "platform/Numbers.h"

namespace vizlume {
namespace {

// The EXIF orientations that are undone. The mirrored ones stay as they are stored.
constexpr int kHalfTurn = 3;
constexpr int kClockwise = 6;
constexpr int kCounterClockwise = 8;

/// A side that should come out whole may land a hair below, and must not lose a pixel to the cut.
Bitmap scaled(const Bitmap& picture, double factor) {
    const auto side = [factor](int length) { return std::max(1, toInt(length * factor + 1e-9)); };
    return picture.resized(side(picture.width()), side(picture.height()));
}

Bitmap upright(const Bitmap& stored, int imageOrientation) {
    const double w = stored.width();
    const double h = stored.height();
    Matrix turn;
    switch (imageOrientation) {
        case kHalfTurn: turn = {-1, 0, 0, -1, w, h}; break;
        case kClockwise: turn = {0, 1, -1, 0, w, 0}; break;
        case kCounterClockwise: turn = {0, -1, 1, 0, 0, h}; break;
        default: return stored;
    }
    Bitmap canvas(stored.width(), stored.height());
    Canvas(canvas).drawBitmap(imageOrientation == kHalfTurn ? stored : scaled(stored, std::min(h / w, w / h)), turn);
    return canvas;
}

}  // namespace

Result<PSelectModelCommon> PSelectModelCommon::load(std::string_view ba) {
    const Result<Bitmap> stored = decodeImageReduced(ba, Global.IMGORGLENMAX);
    if (!stored) return stored.failure();
    return PSelectModelCommon(upright(*stored, readOrientation(ba)));
}

PSelectModelCommon::PSelectModelCommon(Bitmap image)
    : _image(std::move(image)), _bmScale(GetImgScale::getScale(_image)), _mini(scaled(_image, _bmScale)) {}

}  // namespace vizlume
