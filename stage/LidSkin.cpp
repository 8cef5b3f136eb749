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
/// With the skin's grain the texture is so many times finer. The grain is what a pixel differs from those the second
/// figure's pixels around it, and the third figure's share of it is added, up to the fourth figure's levels of 255: the
/// skin under an eye can have deep furrows and glints, which the lid has not.
constexpr int kFiner = 3;
constexpr int kGrainReach = 2;
constexpr double kGrain = 0.8;
constexpr double kMostGrain = 12;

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

/// Where in the column from `a` to `b`, `share` of the way, the points `from` and `to` of the covers lie, `down` of the
/// way between them.
Point between(const LidCover& a, const LidCover& b, double share, double down, Point LidCover::*from,
              Point LidCover::*to) {
    return (a.*from + (a.*to - a.*from) * down) * (1 - share) + (b.*from + (b.*to - b.*from) * down) * share;
}

/// How far inside the smooth skin `place` lies, counted in columns from its outer end: from 0 at either end to 1 a
/// column in.
double insideAt(double place) {
    return smoothStep(0, 1, place) * smoothStep(0, 1, kLidSkinColumns - 1 - place);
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
        // Out towards the columns at either end it is smoothed over less and takes less of the colour of the skin
        // under the eye: there it lies on skin that is not stretched, and should match it.
        const double inside = insideAt(place);
        const double opacity = std::lerp(a.opacity, b.opacity, share);
        for (int j = 0; j < kCoverDown; ++j) {
            const double down = double(j) / (kCoverDown - 1);
            const double alpha = opacity * smoothStep(0, kFade, down) * smoothStep(0, kFade, 1 - down);
            if (alpha <= 0) continue;
            Point at = between(a, b, share, down, &LidCover::from, &LidCover::to);
            // What lies above the slice is drawn stretched only because the slice is full: it is brow, or a glasses'
            // frame, and the smooth skin shows the slice instead.
            at.y = std::max(at.y, std::lerp(a.skinFrom, b.skinFrom, share));
            const Colour mean = meanAlongRow(texture, at, reach * inside, kReads);
            pixels[j * skin.width() + i] = lerp(mean, below, towardsSkin * inside).pixel(alpha);
        }
    }
    // Neighbouring columns can take their texture from rows far apart: smoothed across, their seams do not show.
    smoothRows(skin, kCoverAcross / 2);
    // It fades out towards the columns at either end, to nothing there, which smoothing first would undo.
    for (int i = 0; i < skin.width(); ++i) {
        const auto factor = unsigned(toInt(255 * insideAt(double(i) / kCoverAcross)));
        for (int j = 0; j < kCoverDown; ++j)
            pixels[j * skin.width() + i] = scalePixel(pixels[j * skin.width() + i], factor);
    }
    return skin;
}

/// The smooth texture `skin`, finer, with the grain of the skin that the covers point to on `texture`.
Bitmap grained(const Bitmap& skin, const Bitmap& texture, std::span<const LidCover, kLidSkinColumns> covers) {
    Bitmap fine = skin.resized(skin.width() * kFiner, skin.height() * kFiner);
    if (fine.empty()) return fine;
    std::span<Pixel> pixels = fine.mutablePixels();
    const auto colourAt = [&](Point at) { return meanAlongRow(texture, at, 0, 1); };
    for (int j = 0; j < fine.height(); ++j) {
        const double down = std::clamp(((j + 0.5) / kFiner - 0.5) / (kCoverDown - 1), 0.0, 1.0);
        for (int i = 0; i < fine.width(); ++i) {
            Pixel& pixel = pixels[j * fine.width() + i];
            const int alpha = alphaOf(pixel);
            if (alpha == 0) continue;
            const double place = std::clamp(((i + 0.5) / kFiner - 0.5) / kCoverAcross, 0.0, kLidSkinColumns - 1.0);
            const int column = std::min(kLidSkinColumns - 2, int(place));
            const Point at = between(covers[column], covers[column + 1], place - column, down, &LidCover::grainFrom,
                                     &LidCover::grainTo);
            Colour around;
            for (const Point step : {Point{-kGrainReach, 0}, {kGrainReach, 0}, {0, -kGrainReach}, {0, kGrainReach}}) {
                around += colourAt(at + step) / 4;
            }
            const Colour centre = colourAt(at);
            const double weight = kGrain * alpha / 255;
            const auto channel = [&](int value, double grain, double mean) {
                return std::clamp(toInt(value + std::clamp(grain - mean, -kMostGrain, kMostGrain) * weight), 0, alpha);
            };
            pixel = Pixel(alpha) << 24 | channel(redOf(pixel), centre.red, around.red) << 16 |
                    channel(greenOf(pixel), centre.green, around.green) << 8 |
                    channel(blueOf(pixel), centre.blue, around.blue);
        }
    }
    return fine;
}

/// The smooth skin, as drawn over `covers`.
TexturedMesh meshOf(std::span<const LidCover, kLidSkinColumns> covers, Bitmap skin) {
    // Thin quads, so that the two triangles of each map the texture alike.
    constexpr int kBands = 8;
    TexturedMesh mesh{.texture = std::move(skin)};
    for (int column = 0; column < kLidSkinColumns; ++column) {
        const LidCover& cover = covers[column];
        const double u = (column * kCoverAcross + 0.5) / ((kLidSkinColumns - 1) * kCoverAcross + 1);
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
    Bitmap skin = grained(textureOf(texture, covers, reach, below, towardsSkin), texture, covers);
    return skin.empty() ? TexturedMesh{} : meshOf(covers, std::move(skin));
}

}  // namespace vizlume
