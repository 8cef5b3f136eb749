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
/// With the skin's grain the texture is up to so many times finer, and it takes this share of the grain.
constexpr int kFiner = 2;
constexpr double kGrain = 0.8;
/// The grain is what a pixel differs from those this many pixels around it, up to the second figure's levels of 255:
/// the skin under an eye can have deeper furrows and glints than a lid.
constexpr int kGrainReach = 2;
constexpr int kMostGrain = 12;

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
            const int share = (1 << 16) / (to - from);  // in 65536ths
            const auto mean = [&](int channel) {
                return Pixel(std::min(255, ((sums[to][channel] - sums[from][channel]) * share + (1 << 15)) >> 16));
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

/// `a` and `b` mixed, with `share` from 0 to 256 of `b`.
Pixel mixed(Pixel a, Pixel b, unsigned share) {
    const auto pair = [&](Pixel from, Pixel to) {
        return ((from & 0x00FF00FF) * (256 - share) + (to & 0x00FF00FF) * share) >> 8 & 0x00FF00FF;
    };
    return pair(a, b) | pair(a >> 8, b >> 8) << 8;
}

/// The smooth texture `skin`, finer, with the `grain` that the covers point to. It is as fine as the photo's pixels
/// where the skin is drawn, for no finer grain is to be had, and at most kFiner times finer than `skin`.
Bitmap grained(const Bitmap& skin, const SkinGrain& grain, std::span<const LidCover, kLidSkinColumns> covers) {
    double across = 0, down = 0;
    for (const auto end : {&LidCover::drawnFrom, &LidCover::drawnTo}) {
        across = std::max(across, (covers.back().*end - covers.front().*end).length());
    }
    for (const LidCover& cover : covers) down = std::max(down, (cover.drawnTo - cover.drawnFrom).length());
    const int sw = skin.width(), sh = skin.height();
    Bitmap fine(std::clamp(toInt(across), sw, kFiner * sw), std::clamp(toInt(down), sh, kFiner * sh));
    if (fine.empty()) return fine;
    const int width = fine.width();
    const std::span<const Pixel> smooth = skin.pixels();
    std::span<Pixel> pixels = fine.mutablePixels();

    // For each column of the fine texture: where it lies on the smooth one, and where its grain runs from and to.
    struct Column {
        int x0, x1;
        unsigned share;
        Point from, to;
    };
    std::vector<Column> columns(width);
    for (int i = 0; i < width; ++i) {
        const double x = std::clamp((i + 0.5) * sw / width - 0.5, 0.0, sw - 1.0);
        const double place = x / kCoverAcross;
        const int column = std::min(kLidSkinColumns - 2, int(place));
        const double share = place - column;
        const auto at = [&](double along) {
            return between(covers[column], covers[column + 1], share, along, &LidCover::grainFrom, &LidCover::grainTo);
        };
        columns[i] = {int(x), std::min(int(x) + 1, sw - 1), unsigned(toInt((x - int(x)) * 256)), at(0), at(1)};
    }
    std::vector<Pixel> mixedRow(sw);  // a row of `skin`, between two of its rows
    for (int j = 0; j < fine.height(); ++j) {
        const double y = std::clamp((j + 0.5) * sh / fine.height() - 0.5, 0.0, sh - 1.0);
        const int y0 = int(y), y1 = std::min(y0 + 1, sh - 1);
        const auto rowShare = unsigned(toInt((y - y0) * 256));
        for (int x = 0; x < sw; ++x) mixedRow[x] = mixed(smooth[y0 * sw + x], smooth[y1 * sw + x], rowShare);
        const double along = y / (sh - 1);
        for (int i = 0; i < width; ++i) {
            const Column& c = columns[i];
            const Pixel pixel = mixed(mixedRow[c.x0], mixedRow[c.x1], c.share);
            const int alpha = alphaOf(pixel);
            // The grain's share, in 65536ths, of the grain times the alpha.
            constexpr int kShare = int(kGrain * 65536 / 255 + 0.5);
            const int level =
                alpha == 0 ? 0 : (grain.at(c.from + (c.to - c.from) * along) * alpha * kShare + 32768) >> 16;
            const auto channel = [&](int value) { return Pixel(std::clamp(value + level, 0, alpha)); };
            pixels[j * width + i] = level == 0 ? pixel
                                               : Pixel(alpha) << 24 | channel(redOf(pixel)) << 16 |
                                                     channel(greenOf(pixel)) << 8 | channel(blueOf(pixel));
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

SkinGrain::SkinGrain(const Bitmap& photo, const PixelRect& area) : _area(area.intersected(photo.rect())) {
    if (_area.empty()) return;
    // Four times the brightness of each pixel of the area and of those kGrainReach around it.
    const int width = _area.width + 2 * kGrainReach, height = _area.height + 2 * kGrainReach;
    std::vector<int> brightness(size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        const int photoY = _area.y - kGrainReach + y;
        if (photoY < 0 || photoY >= photo.height()) continue;
        const Pixel* const row = &photo.pixels()[size_t(photoY) * photo.width()];
        for (int x = std::max(0, kGrainReach - _area.x); x < width && _area.x - kGrainReach + x < photo.width(); ++x) {
            const Pixel pixel = row[_area.x - kGrainReach + x];
            brightness[size_t(y) * width + x] = redOf(pixel) + 2 * greenOf(pixel) + blueOf(pixel);
        }
    }
    _levels.resize(size_t(_area.width) * _area.height);
    for (int y = 0; y < _area.height; ++y) {
        const int* const row = &brightness[size_t(y + kGrainReach) * width + kGrainReach];
        for (int x = 0; x < _area.width; ++x) {
            const int around = row[x - kGrainReach] + row[x + kGrainReach] + row[x - kGrainReach * width] +
                               row[x + kGrainReach * width];
            // Sixteen times the difference, rounded towards nothing.
            const int level = (4 * row[x] - around) / 16;
            _levels[size_t(y) * _area.width + x] = std::int8_t(std::clamp(level, -kMostGrain, kMostGrain));
        }
    }
}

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
    if (reads <= 0) return {};
    const int y = toInt(place.y);
    // Outside the bitmap every pixel is transparent: white.
    if (y < 0 || y >= bitmap.height()) return {255, 255, 255};
    const std::span<const Pixel> row = bitmap.pixels().subspan(size_t(y) * bitmap.width(), bitmap.width());
    const double step = reads > 1 ? 2 * halfWidth / (reads - 1) : 0;
    const double first = reads > 1 ? place.x - halfWidth : place.x;
    int red = 0, green = 0, blue = 0, white = 0;
    for (int i = 0; i < reads; ++i) {
        const int x = toInt(first + step * i);
        if (x < 0 || x >= std::ssize(row)) {
            white += 255;
            continue;
        }
        const Pixel pixel = row[x];
        red += redOf(pixel), green += greenOf(pixel), blue += blueOf(pixel), white += 255 - alphaOf(pixel);
    }
    return Colour{double(red + white), double(green + white), double(blue + white)} / reads;
}

TexturedMesh smoothLidSkin(const Bitmap& texture, std::span<const LidCover, kLidSkinColumns> covers, double reach,
                           const Colour& below, double towardsSkin, const SkinGrain& grain) {
    Bitmap skin = grained(textureOf(texture, covers, reach, below, towardsSkin), grain, covers);
    return skin.empty() ? TexturedMesh{} : meshOf(covers, std::move(skin));
}

}  // namespace vizlume
