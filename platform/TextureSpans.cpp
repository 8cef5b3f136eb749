#include "platform/TextureSpans.h"

#include <algorithm>
#include <cstring>

// Highway compiles this file once for each instruction set. Without vectors it has no 16-bit halves of a lane, so the
// fallback is its emulation of 128 bits.
#define HWY_BROKEN_EMU128 0
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "platform/TextureSpans.cpp"
#include <hwy/foreach_target.h>
#include <hwy/highway.h>

HWY_BEFORE_NAMESPACE();
namespace vizlume::HWY_NAMESPACE {
namespace {

namespace hn = hwy::HWY_NAMESPACE;

constexpr hn::CappedTag<std::uint32_t, 16> kPixels;
constexpr hn::RebindToSigned<decltype(kPixels)> kInts;
constexpr hn::Rebind<float, decltype(kPixels)> kFloats;
constexpr hn::Repartition<std::uint16_t, decltype(kPixels)> kHalves;
using Pixels = hn::Vec<decltype(kPixels)>;
using Halves = hn::Vec<decltype(kHalves)>;

// A pixel is worked on as two vectors of 16-bit halves, one with blue and red, one with green and alpha.
HWY_INLINE Halves lowBytes(Pixels pixels) {
    return hn::BitCast(kHalves, pixels) & hn::Set(kHalves, 0xFF);
}

HWY_INLINE Halves highBytes(Pixels pixels) {
    return hn::ShiftRight<8>(hn::BitCast(kHalves, pixels));
}

HWY_INLINE Pixels joinBytes(Halves low, Halves high) {
    return hn::BitCast(kPixels, low | hn::ShiftLeft<8>(high));
}

HWY_INLINE Halves inBothHalves(Pixels values) {
    return hn::BitCast(kHalves, values | hn::ShiftLeft<16>(values));
}

/// `weight` in 256ths. The difference may wrap around; the sum does not.
HWY_INLINE Halves mix(Halves from, Halves to, Halves weight) {
    return hn::ShiftRight<8>(hn::ShiftLeft<8>(from) + (to - from) * weight + hn::Set(kHalves, 128));
}

/// As `scalePixel`.
HWY_INLINE Pixels scale(Pixels pixels, Halves factor) {
    const Halves half = hn::Set(kHalves, 128);
    const Halves by255 = hn::Set(kHalves, 257);
    return joinBytes(hn::MulHigh(lowBytes(pixels) * factor + half, by255),
                     hn::MulHigh(highBytes(pixels) * factor + half, by255));
}

/// The samples of up to `kLength` pixels. They pass through memory in three separate loops, because two neighbouring
/// texels come faster as one plain 64-bit load than through a gather.
struct Batch {
    static constexpr int kLength = 128;

    HWY_ALIGN std::int32_t offsets[kLength];
    HWY_ALIGN Pixel across[kLength];  ///< weight of the right texels
    HWY_ALIGN Pixel down[kLength];    ///< weight of the lower texels
    HWY_ALIGN Pixel upperPairs[2 * kLength];
    HWY_ALIGN Pixel lowerPairs[2 * kLength];
};

HWY_INLINE void locate(Batch& batch, const TextureSpan& span, int first, int count, const Texture& texture) {
    const auto firstColumn = hn::Set(kFloats, texture.window.x);
    const auto firstRow = hn::Set(kFloats, texture.window.y);
    const auto lastColumn = hn::Set(kFloats, texture.window.right() - 1);
    const auto lastRow = hn::Set(kFloats, texture.window.bottom() - 1);
    const auto subpixels = hn::Set(kFloats, 256);
    const auto fraction = hn::Set(kInts, 255);
    const auto stride = hn::Set(kInts, texture.bitmap.width());
    const auto lanes = hn::Iota(kFloats, 0);
    for (int i = 0; i < count; i += hn::Lanes(kPixels)) {
        const auto steps = lanes + hn::Set(kFloats, first + i);
        const auto u = hn::Set(kFloats, span.u) + steps * hn::Set(kFloats, span.uStep);
        const auto v = hn::Set(kFloats, span.v) + steps * hn::Set(kFloats, span.vStep);
        const auto x = hn::NearestInt(hn::Clamp(u, firstColumn, lastColumn) * subpixels);
        const auto y = hn::NearestInt(hn::Clamp(v, firstRow, lastRow) * subpixels);
        hn::Store(hn::ShiftRight<8>(y) * stride + hn::ShiftRight<8>(x), kInts, batch.offsets + i);
        hn::Store(hn::BitCast(kPixels, x & fraction), kPixels, batch.across + i);
        hn::Store(hn::BitCast(kPixels, y & fraction), kPixels, batch.down + i);
    }
}

/// In the last column and row the neighbours come from the next row or the slack, and have no weight.
HWY_INLINE void fetch(Batch& batch, int count, const Bitmap& texture) {
    const Pixel* upper = texture.pixels().data();
    const Pixel* lower = upper + texture.width();
#pragma GCC unroll 4
    for (int i = 0; i < count; ++i) {
        const int offset = batch.offsets[i];
        std::memcpy(batch.upperPairs + 2 * i, upper + offset, 2 * sizeof(Pixel));
        std::memcpy(batch.lowerPairs + 2 * i, lower + offset, 2 * sizeof(Pixel));
    }
}

HWY_INLINE Pixels interpolate(const Batch& batch, int i) {
    const int lanes = hn::Lanes(kPixels);
    const Pixels upper1 = hn::Load(kPixels, batch.upperPairs + 2 * i);
    const Pixels upper2 = hn::Load(kPixels, batch.upperPairs + 2 * i + lanes);
    const Pixels lower1 = hn::Load(kPixels, batch.lowerPairs + 2 * i);
    const Pixels lower2 = hn::Load(kPixels, batch.lowerPairs + 2 * i + lanes);
    if (hn::AllTrue(kPixels, (upper1 | upper2 | lower1 | lower2) == hn::Zero(kPixels))) return hn::Zero(kPixels);

    const Pixels upperLeft = hn::ConcatEven(kPixels, upper2, upper1);
    const Pixels upperRight = hn::ConcatOdd(kPixels, upper2, upper1);
    const Pixels lowerLeft = hn::ConcatEven(kPixels, lower2, lower1);
    const Pixels lowerRight = hn::ConcatOdd(kPixels, lower2, lower1);
    const Halves across = inBothHalves(hn::Load(kPixels, batch.across + i));
    const Halves down = inBothHalves(hn::Load(kPixels, batch.down + i));
    return joinBytes(mix(mix(lowBytes(upperLeft), lowBytes(upperRight), across),
                         mix(lowBytes(lowerLeft), lowBytes(lowerRight), across), down),
                     mix(mix(highBytes(upperLeft), highBytes(upperRight), across),
                         mix(highBytes(lowerLeft), highBytes(lowerRight), across), down));
}

HWY_INLINE void blend(const Batch& batch, int count, int alpha, Pixel* target) {
    const int lanes = hn::Lanes(kPixels);
    for (int i = 0; i < count; i += lanes) {
        Pixels source = interpolate(batch, i);
        // Lanes past the span's end become transparent, and so write back what they found.
        if (count - i < lanes) source = hn::IfThenElseZero(hn::FirstN(kPixels, count - i), source);
        if (hn::AllTrue(kPixels, source == hn::Zero(kPixels))) continue;
        if (alpha != 255) source = scale(source, hn::Set(kHalves, alpha));

        const Pixels showsThrough = hn::ShiftRight<24>(hn::Not(source));
        if (!hn::AllTrue(kPixels, showsThrough == hn::Zero(kPixels))) {
            source += scale(hn::LoadU(kPixels, target + i), inBothHalves(showsThrough));
        }
        hn::StoreU(source, kPixels, target + i);
    }
}

/// The rows of a triangle lie far apart in memory, in a pattern that the processor does not foresee.
HWY_INLINE void prefetch(const TextureSpan& span, const Pixel* target, const Bitmap& texture) {
    constexpr int kPixelsPerCacheLine = 16;
    const int length = std::min(span.length, Batch::kLength) + kPixelsPerCacheLine;
    for (int i = 0; i < length; i += kPixelsPerCacheLine) {
        const int x = std::clamp<float>(span.u + i * span.uStep, 0, texture.width() - 1);
        const int y = std::clamp<float>(span.v + i * span.vStep, 0, texture.height() - 1);
        __builtin_prefetch(texture.pixels().data() + (y + 1) * texture.width() + x);
        __builtin_prefetch(target + span.start + i, 1);
    }
}

}  // namespace

void blendSpans(Pixel* target, const Texture& texture, std::span<const TextureSpan> spans, int alpha) {
    constexpr size_t kRowsAhead = 4;
    const int lanes = hn::Lanes(kPixels);
    Batch batch;
    for (size_t row = 0; row < spans.size(); ++row) {
        const TextureSpan& span = spans[row];
        if (row + kRowsAhead < spans.size()) prefetch(spans[row + kRowsAhead], target, texture.bitmap);
        for (int first = 0; first < span.length; first += Batch::kLength) {
            const int count = std::min(Batch::kLength, span.length - first);
            locate(batch, span, first, count, texture);
            fetch(batch, (count + lanes - 1) / lanes * lanes, texture.bitmap);
            blend(batch, count, alpha, target + span.start + first);
        }
    }
}

}  // namespace vizlume::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace vizlume {

HWY_EXPORT(blendSpans);

void blendTextureSpans(Pixel* target, const Texture& texture, std::span<const TextureSpan> spans, int alpha) {
    HWY_DYNAMIC_DISPATCH(blendSpans)(target, texture, spans, alpha);
}

}  // namespace vizlume
#endif
