#pragma once

#include <cstdint>

namespace vizlume {

/// 0xRRGGBB.
using Rgb = int;

/// 0xAARRGGBB with the colour multiplied by the alpha: no channel exceeds it.
using Pixel = std::uint32_t;

constexpr Pixel kTransparent = 0;
constexpr Pixel kWhite = 0xFFFFFFFF;

// These take a Pixel or an Rgb.
constexpr int alphaOf(std::uint32_t value) {
    return value >> 24;
}
constexpr int redOf(std::uint32_t value) {
    return value >> 16 & 0xFF;
}
constexpr int greenOf(std::uint32_t value) {
    return value >> 8 & 0xFF;
}
constexpr int blueOf(std::uint32_t value) {
    return value & 0xFF;
}

/// Channels from 0 to 255.
constexpr Rgb makeRgb(int red, int green, int blue) {
    return red << 16 | green << 8 | blue;
}

/// Multiplies all four channels by `factor` / 255, rounded.
constexpr Pixel scalePixel(Pixel pixel, unsigned factor) {
    const auto pair = [factor](Pixel channels) {
        const Pixel product = (channels & 0x00FF00FF) * factor + 0x00800080;
        return (product + (product >> 8 & 0x00FF00FF)) >> 8 & 0x00FF00FF;
    };
    return pair(pixel) | pair(pixel >> 8) << 8;
}

/// `alpha` from 0 to 255.
constexpr Pixel makePixel(Rgb rgb, int alpha = 255) {
    return scalePixel(0xFF000000 | rgb, alpha);
}

/// The colour that a pixel would have if it were opaque; black for a transparent one.
constexpr Rgb rgbOf(Pixel pixel) {
    const int alpha = alphaOf(pixel);
    if (alpha == 255 || alpha == 0) return pixel & 0xFFFFFF;
    const auto restore = [alpha](int channel) { return (channel * 255 + alpha / 2) / alpha; };
    return makeRgb(restore(redOf(pixel)), restore(greenOf(pixel)), restore(blueOf(pixel)));
}

struct Color {
    Rgb rgb = 0;
    double alpha = 1;
};

}  // namespace vizlume
