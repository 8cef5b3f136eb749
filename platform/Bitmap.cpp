/*
 * Allocates, shares and resamples the pixels behind a bitmap. Copies hold the same block until
 * `mutablePixels` gives the writer one of its own, so writing has to go through it. Cropping draws
 * through a Canvas, scaling is left to Qt.
 */
#include "platform/Bitmap.h"

#include <algorithm>

#include "platform/Canvas.h"
#include "platform/qt/Conversions.h"

namespace vizlume {

Bitmap::Bitmap(int width, int height, Pixel fill) {
    if (std::min(width, height) < 1 || std::max(width, height) > kMaxSide) return;
    _width = width;
    _height = height;
    // For 10 by 4 pixels this is 10 * 5 + 64 = 114. The `()` below zeroes them all, the slack
    // included.
    const size_t allocated = static_cast<size_t>(width) * (height + 1) + kSlack;
    _pixels.reset(new Pixel[allocated]());
    if (fill != kTransparent) std::ranges::fill(mutablePixels(), fill);
}

Pixel Bitmap::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return kTransparent;
    return pixels()[y * _width + x];
}

std::span<Pixel> Bitmap::mutablePixels() {
    if (_pixels.use_count() > 1) {
        Bitmap own(_width, _height);
        std::ranges::copy(pixels(), own._pixels.get());
        _pixels = own._pixels;
    }
    return {_pixels.get(), size()};
}

Bitmap Bitmap::cropped(const PixelRect& area, Pixel background) const {
    Bitmap window(area.width, area.height, background);
    // An `area.x` of -5 moves the picture 5 to the right and leaves five columns of background.
    Canvas(window).drawBitmap(*this, Matrix::translation(-double(area.x), -double(area.y)));
    return window;
}

Bitmap Bitmap::resized(int newWidth, int newHeight) const {
    if (empty() || (newWidth == _width && newHeight == _height)) return *this;
    if (std::max(newWidth, newHeight) > kMaxSide) return {};
    return toBitmap(viewOf(*this).scaled(newWidth, newHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

bool Bitmap::operator==(const Bitmap& other) const {
    return rect() == other.rect() && std::ranges::equal(pixels(), other.pixels());
}

}  // namespace vizlume
