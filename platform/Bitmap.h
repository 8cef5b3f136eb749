#pragma once

#include <memory>
#include <span>

#include "platform/Color.h"
#include "platform/Geometry.h"

namespace vizlume {

/// Premultiplied pixels, row after row without gaps. A bitmap is a value: copies are cheap and share their pixels until
/// one of them is written to. An empty bitmap stands for "no image".
class Bitmap {
public:
    /// Below the last row lie one more row and this many pixels, so that vector loops need no special last step.
    static constexpr int kSlack = 64;
    static constexpr int kMaxSide = 16384;

    Bitmap() = default;
    /// Empty unless both sides are from 1 to `kMaxSide`.
    Bitmap(int width, int height, Pixel fill = kTransparent);

    int width() const { return _pixels ? _width : 0; }
    int height() const { return _pixels ? _height : 0; }
    bool empty() const { return !_pixels; }
    PixelRect rect() const { return {0, 0, width(), height()}; }

    /// Transparent outside the bitmap.
    Pixel pixel(int x, int y) const;
    std::span<const Pixel> pixels() const { return {_pixels.get(), size()}; }
    /// For writing; valid until the bitmap is copied.
    std::span<Pixel> mutablePixels();

    /// The window `area`, which may reach beyond the bitmap, laid over `background`.
    Bitmap cropped(const PixelRect& area, Pixel background = kTransparent) const;
    /// Resampled; every source pixel counts when it shrinks.
    Bitmap resized(int width, int height) const;

    /// Compares the pixels.
    bool operator==(const Bitmap& other) const;

private:
    size_t size() const { return static_cast<size_t>(width()) * height(); }

    int _width = 0;
    int _height = 0;
    std::shared_ptr<Pixel[]> _pixels;
};

}  // namespace vizlume
