/*
 * Computes blurs, drop shadows, colour changes and masks on whole bitmaps in memory. The box blur
 * works on columns only; `blurred` turns the picture on its side to reach the rows with the same
 * code, and `withShadow` builds its shade from that result. The colour and mask functions take
 * their bitmap by value and change that copy in place.
 */
#include "platform/Filters.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Numbers.h"

namespace vizlume {
namespace {

/// Blurs the columns. A running sum per channel covers the rows that lie wholly in the box; the two rows that its ends
/// cut count in part.
Bitmap blurredDown(const Bitmap& source, double boxHeight) {
    // Put as a negation so that NaN returns the source as well.
    if (!(boxHeight > 1)) return source;
    boxHeight = std::min<double>(boxHeight, Bitmap::kMaxSide);
    // The rows wholly inside the box are the current one and `reach` on either side. A height of 4
    // gives reach 1, whole weight 0.25 and end weight 0.5 / 4 = 0.125: 3 * 0.25 + 2 * 0.125 = 1,
    // so an even area keeps its value.
    const int reach = toInt((boxHeight - 1) / 2);
    const auto wholeWeight = static_cast<float>(1 / boxHeight);
    const auto endWeight = static_cast<float>(((boxHeight - 1) / 2 - reach) / boxHeight);

    const int height = source.height();
    const int channels = source.width() * sizeof(Pixel);
    const std::vector<std::uint8_t> outside(channels);
    // Rows beyond the picture read as zeros, which makes them transparent and spares the loops any
    // edge cases.
    const auto row = [&](int y) {
        if (y < 0 || y >= height) return outside.data();
        return reinterpret_cast<const std::uint8_t*>(source.pixels().data()) + y * channels;
    };

    std::vector<int> sums(channels);
    int* __restrict sum = sums.data();
    // Fills the sums for the box around row 0. The rows above it are zeros and need no adding.
    for (int y = 0; y <= std::min(reach, height); ++y) {
        const std::uint8_t* entering = row(y);
        for (int i = 0; i < channels; ++i) sum[i] += entering[i];
    }
    Bitmap result(source.width(), height);
    auto* __restrict out = reinterpret_cast<std::uint8_t*>(result.mutablePixels().data());
    for (int y = 0; y < height; ++y, out += channels) {
        const std::uint8_t* above = row(y - reach - 1);
        const std::uint8_t* leaving = row(y - reach);
        const std::uint8_t* below = row(y + reach + 1);
        for (int i = 0; i < channels; ++i) {
            out[i] = static_cast<std::uint8_t>(sum[i] * wholeWeight + (above[i] + below[i]) * endWeight + 0.5f);
            // Moves the box down a row, only after the output has used the old sum. The cost per
            // pixel is thus the same for any box height.
            sum[i] += below[i] - leaving[i];
        }
    }
    return result;
}

Bitmap transposed(const Bitmap& source) {
    constexpr int kBand = 16;  // rows at a time, so that each cache line is written whole
    const int width = source.width();
    const int height = source.height();
    Bitmap result(height, width);
    const Pixel* in = source.pixels().data();
    Pixel* out = result.mutablePixels().data();
    for (int top = 0; top < height; top += kBand) {
        const int end = std::min(top + kBand, height);
        for (int x = 0; x < width; ++x) {
            for (int y = top; y < end; ++y) out[x * height + y] = in[y * width + x];
        }
    }
    return result;
}

}  // namespace

Bitmap blurred(const Bitmap& source, Blur blur) {
    // Reading from the inside: blur the columns, turn, blur the former rows, turn back.
    return transposed(blurredDown(transposed(blurredDown(source, blur.y)), blur.x));
}

Bitmap withShadow(const Bitmap& source, const DropShadow& shadow) {
    Bitmap shade = blurred(source, shadow.blur);
    for (Pixel& pixel : shade.mutablePixels()) {
        // The strength is capped before the colour's alpha applies: alpha 100 at strength 3 gives
        // 255, not 300, and a colour alpha of 0.5 then makes it 128.
        const double alpha = std::min(alphaOf(pixel) * shadow.strength, 255.0) * shadow.color.alpha;
        pixel = makePixel(shadow.color.rgb, toInt(alpha + 0.5));
    }
    Bitmap result(source.width(), source.height());
    Canvas canvas(result);
    canvas.drawBitmap(shade, Matrix::translation(shadow.offset.x, shadow.offset.y));
    canvas.drawBitmap(source);
    return result;
}

ColorTransform ColorTransform::tint(Rgb color, double amount) {
    // With amount 0.25 and a target red of 200, a red of 100 becomes 100 * 0.75 + 50 = 125.
    return {1 - amount, redOf(color) * amount, greenOf(color) * amount, blueOf(color) * amount};
}

Bitmap transformed(Bitmap bitmap, const ColorTransform& transform) {
    const auto table = [&](double offset) {
        std::array<int, 256> values;
        // Working out the 256 possible values once leaves three lookups per pixel. The clamp holds
        // overshoots: 200 * 1.5 gives 255.
        for (int v = 0; v < 256; ++v) values[v] = std::clamp(toInt(v * transform.multiplier + offset + 0.5), 0, 255);
        return values;
    };
    const auto red = table(transform.redOffset);
    const auto green = table(transform.greenOffset);
    const auto blue = table(transform.blueOffset);
    for (Pixel& pixel : bitmap.mutablePixels()) {
        const Rgb rgb = rgbOf(pixel);
        pixel = makePixel(makeRgb(red[redOf(rgb)], green[greenOf(rgb)], blue[blueOf(rgb)]), alphaOf(pixel));
    }
    return bitmap;
}

Bitmap masked(Bitmap bitmap, const Bitmap& mask) {
    assert(bitmap.rect() == mask.rect());
    // Walks in step with the bitmap's pixels, so both must have the same size.
    const Pixel* cover = mask.pixels().data();
    for (Pixel& pixel : bitmap.mutablePixels()) pixel = scalePixel(pixel, alphaOf(*cover++));
    return bitmap;
}

}  // namespace vizlume
