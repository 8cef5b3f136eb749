#include "stage/LidSkin.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/Numbers.h"

namespace vizlume {
namespace {

// The smooth skin's own texture has so many pixels across from one column to the next, and down a column. It fades in
// and out over the third figure's share of its height.
constexpr int kCoverAcross = 8;
constexpr int kCoverDown = 16;
constexpr double kFade = 0.25;
/// So many pixels of the texture are read for each of its own.
constexpr int kReads = 11;

/// Each row of `bitmap` averaged over `radius` pixels to either side.
void smoothRows(Bitmap& bitmap, int radius) {
    const int width = bitmap.width();
    std::span<Pixel> pixels = bitmap.mutablePixels();
    std::vector<std::array<int, 4>> sums(width + 1);  // of the channels, from the row's start
    for (int y = 0; y < bitmap.height(); ++y) {
        const std::span<Pixel> row = pixels.subspan(size_t(y) * width, width);
        for (int x = 0; x < width; ++x) {
            const Pixel pixel = row[x];
            const std::array<int, 4>& before = sums[x];
            sums[x + 1] = {before[0] + alphaOf(pixel), before[1] + redOf(pixel), before[2] + greenOf(pixel),
                           before[3] + blueOf(pixel)};
        }
        for (int x = 0; x < width; ++x) {
            const int from = std::max(0, x - radius), to = std::min(width, x + radius + 1);
            const double share = 1.0 / (to - from);
            const auto mean = [&](int channel) {
                return Pixel(std::lround((sums[to][channel] - sums[from][channel]) * share));
            };
            row[x] = mean(0) << 24 | mean(1) << 16 | mean(2) << 8 | mean(3);
        }
    }
}

/// The smooth skin's texture.
Bitmap textureOf(const Bitmap& texture, std::span<const LidCover, kLidSkinColumns> covers, double reach,
                 const Colour& below, double towardsSkin) {
    Bitmap skin((kLidSkinColumns - 1) * kCoverAcross + 1, kCoverDown);
    if (skin.empty()) return skin;
    std::span<Pixel> pixels = skin.mutablePixels();
    for (int i = 0; i < skin.width(); ++i) {
        const double place = double(i) / kCoverAcross;
        const int column = std::min(kLidSkinColumns - 2, int(place));
        const double share = place - column;
        const LidCover& a = covers[column];
        const LidCover& b = covers[column + 1];
        // Out towards the columns at either end it fades, and takes less of the colour of the skin under the eye.
        const double inside = smoothStep(0, 1, place) * smoothStep(0, 1, kLidSkinColumns - 1 - place);
        const double opacity = std::lerp(a.opacity, b.opacity, share) * inside;
        for (int j = 0; j < kCoverDown; ++j) {
            const double down = double(j) / (kCoverDown - 1);
            const double alpha = opacity * smoothStep(0, kFade, down) * smoothStep(0, kFade, 1 - down);
            if (alpha <= 0) continue;
            Point at = (a.from + (a.to - a.from) * down) * (1 - share) + (b.from + (b.to - b.from) * down) * share;
            // What lies above the slice is drawn stretched only because the slice is full: it is brow, or a glasses'
            // frame, and the smooth skin shows the slice instead.
            at.y = std::max(at.y, std::lerp(a.skinFrom, b.skinFrom, share));
            const Colour mean = meanAlongRow(texture, at, reach, kReads);
            pixels[j * skin.width() + i] = lerp(mean, below, towardsSkin * inside).pixel(alpha);
        }
    }
    // Neighbouring columns can take their texture from rows far apart: smoothed across, their seams do not show.
    smoothRows(skin, kCoverAcross / 2);
    return skin;
}

/// The smooth skin, as drawn over `covers`.
TexturedMesh meshOf(std::span<const LidCover, kLidSkinColumns> covers, Bitmap skin) {
    // Thin quads, so that the two triangles of each map the texture alike.
    constexpr int kBands = 8;
    TexturedMesh mesh{.texture = std::move(skin)};
    for (int column = 0; column < kLidSkinColumns; ++column) {
        const LidCover& cover = covers[column];
        const double u = (column * kCoverAcross + 0.5) / mesh.texture.width();
        for (int band = 0; band <= kBands; ++band) {
            const double down = double(band) / kBands;
            const Point place = cover.drawnFrom + (cover.drawnTo - cover.drawnFrom) * down;
            mesh.positions.insert(mesh.positions.end(), {place.x, place.y});
            mesh.uvs.insert(mesh.uvs.end(), {u, (0.5 + down * (kCoverDown - 1)) / kCoverDown});
            if (column + 1 < kLidSkinColumns && band < kBands) {
                const int p = column * (kBands + 1) + band, q = p + kBands + 1;
                mesh.indices.insert(mesh.indices.end(), {p, q, p + 1, p + 1, q, q + 1});
            }
        }
    }
    return mesh;
}

}  // namespace

Colour& Colour::operator+=(const Colour& other) {
    red += other.red;
    green += other.green;
    blue += other.blue;
    return *this;
}

Pixel Colour::pixel(double alpha) const {
    const auto channel = [](double value) { return std::clamp(toInt(value), 0, 255); };
    return makePixel(makeRgb(channel(red), channel(green), channel(blue)), toInt(255 * alpha));
}

Colour lerp(const Colour& a, const Colour& b, double share) {
    return {std::lerp(a.red, b.red, share), std::lerp(a.green, b.green, share), std::lerp(a.blue, b.blue, share)};
}

Colour meanAlongRow(const Bitmap& bitmap, Point place, double halfWidth, int reads) {
    Colour sum;
    const int y = toInt(place.y);
    for (int i = 0; i < reads; ++i) {
        const double share = reads > 1 ? 2.0 * i / (reads - 1) - 1 : 0;
        const Pixel pixel = bitmap.pixel(toInt(place.x + halfWidth * share), y);
        const int white = 255 - alphaOf(pixel);
        sum += {double(redOf(pixel) + white), double(greenOf(pixel) + white), double(blueOf(pixel) + white)};
    }
    return sum / reads;
}

TexturedMesh smoothLidSkin(const Bitmap& texture, std::span<const LidCover, kLidSkinColumns> covers, double reach,
                           const Colour& below, double towardsSkin) {
    Bitmap skin = textureOf(texture, covers, reach, below, towardsSkin);
    return skin.empty() ? TexturedMesh{} : meshOf(covers, std::move(skin));
}

}  // namespace vizlume
