#pragma once

#include <span>

#include "platform/Bitmap.h"

namespace vizlume {

/// A run of pixels in one row, and the line through the texture that it shows. In texture pixels, whole at their
/// centres.
struct TextureSpan {
    int start;  ///< index of the first pixel
    int length;
    float u, v;
    float uStep, vStep;
};

/// A bitmap and the part of it, not empty, to which sampling is clamped.
struct Texture {
    const Bitmap& bitmap;
    PixelRect window;
};

/// The rasteriser's inner loop, on the best vector unit of this processor. `target` points to a `Bitmap`'s pixels:
/// the loop relies on the slack behind them. `alpha` is from 0 to 255.
void blendTextureSpans(Pixel* target, const Texture& texture, std::span<const TextureSpan> spans, int alpha);

}  // namespace vizlume
