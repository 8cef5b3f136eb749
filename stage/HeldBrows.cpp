#include "stage/HeldBrows.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/Numbers.h"

namespace vizlume {
namespace {

/// The brow's landmarks stand over every second vertex of its row, and over the columns of the rows below.
constexpr int kBrowColumnStep = 2;

// The slice is looked for between the row under the brow and the crease, this far in from either, as shares of the
// way between them: below the crease the lashes reach up, and they had better move with the lid.
constexpr double kFromUnderBrow = 0.1;
constexpr double kFromCrease = 0.2;
/// Its height, as a share of the way from the row under the brow to the crease.
constexpr double kSliceHeight = 0.1;
/// The crease's row takes its texture from at most this far up towards the row under the brow, so that the crease
/// goes down with the lid, and a little of the skin above it too.
constexpr double kCreaseLift = 0.15;
/// Streaks begin to show where the texture is drawn this many times its height, and the smooth skin covers them
/// wholly at the second figure.
constexpr double kStreaksFrom = 1.5;
constexpr double kStreaksHidden = 3;
/// A slice this bright against the skin under the eye gives the smooth skin its colour, and one this dark gives none.
constexpr double kSkinFrom = 0.9;
constexpr double kSkinTo = 0.55;
/// The smooth skin keeps this much of the shade of what it covers even then.
constexpr double kMostTowardsSkin = 0.7;

// In photo pixels: a brow thinner than this gives no scale, and no slice is thinner than the second.
constexpr double kThinnestBrow = 1;
constexpr double kThinnestSlice = 1;

struct Column {
    int brow, base, under, crease, edge, upperLid, lowerLid, eyeBag;
};

Column columnOf(Side side, int column) {
    return {onSide(side, kBrowRow[kBrowColumnStep * column]),
            onSide(side, kBrowBaseRow[column]),
            onSide(side, kUnderBrowRow[column]),
            onSide(side, kFoldRow[column]),
            onSide(side, kUpperLidEdgeRow[column]),
            onSide(side, kUpperLid[column]),
            onSide(side, kLowerLid[column]),
            onSide(side, kEyeBagRow[column])};
}

/// Red, green and blue from 0 to 255.
struct Colour {
    double red = 0, green = 0, blue = 0;

    Colour& operator+=(const Colour& other) {
        red += other.red;
        green += other.green;
        blue += other.blue;
        return *this;
    }
    Colour operator/(double divisor) const { return {red / divisor, green / divisor, blue / divisor}; }
    Pixel pixel(double alpha) const {
        const auto channel = [](double value) { return std::clamp(toInt(value), 0, 255); };
        return makePixel(makeRgb(channel(red), channel(green), channel(blue)), toInt(255 * alpha));
    }
};

Colour lerp(const Colour& a, const Colour& b, double share) {
    return {std::lerp(a.red, b.red, share), std::lerp(a.green, b.green, share), std::lerp(a.blue, b.blue, share)};
}

/// The mean colour of a stroke along the row through `place`, `halfWidth` to either side, over white.
Colour strokeOn(const Bitmap& bitmap, Point place, double halfWidth) {
    constexpr int kSamples = 7;
    Colour sum;
    for (int i = 0; i < kSamples; ++i) {
        const Pixel pixel = bitmap.pixel(toInt(place.x + halfWidth * (2.0 * i / (kSamples - 1) - 1)), toInt(place.y));
        const int white = 255 - alphaOf(pixel);
        sum += {double(redOf(pixel) + white), double(greenOf(pixel) + white), double(blueOf(pixel) + white)};
    }
    return sum / kSamples;
}

/// The mean colour of the pixels of `bitmap`'s row `y` from `x` - `reach` to `x` + `reach`, over white, read at most
/// `kMostReads` of them, evenly spread.
Colour rowMean(const Bitmap& bitmap, int x, int y, int reach) {
    constexpr int kMostReads = 11;
    const int from = std::max(0, x - reach), to = std::min(bitmap.width() - 1, x + reach);
    if (y < 0 || y >= bitmap.height() || from > to) return {255, 255, 255};
    const std::span<const Pixel> row = bitmap.pixels().subspan(size_t(y) * bitmap.width(), bitmap.width());
    const int step = std::max(1, (to - from) / (kMostReads - 1));
    std::array<int, 3> sum{};
    int count = 0;
    for (int at = from; at <= to; at += step, ++count) {
        const Pixel pixel = row[at];
        const int white = 255 - alphaOf(pixel);
        sum = {sum[0] + redOf(pixel) + white, sum[1] + greenOf(pixel) + white, sum[2] + blueOf(pixel) + white};
    }
    return {double(sum[0]) / count, double(sum[1]) / count, double(sum[2]) / count};
}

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

double smoothStep(double from, double to, double value) {
    const double t = std::clamp((value - from) / (to - from), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

constexpr int kLidColumns = kUnderBrowRow.size();
/// The smooth skin's columns: the outer corner of the eye, those of the lid, and the inner corner.
constexpr int kCoverColumns = kLidColumns + 2;
// The smooth skin's own texture has so many pixels across from one column to the next, and down a column. It fades in
// and out over the second share of its height, and towards the eye's corners.
constexpr int kCoverAcross = 8;
constexpr int kCoverDown = 16;
constexpr double kFade = 0.25;
/// It smooths the texture over so many times a third of the way between two columns.
constexpr double kSmoothing = 3;

/// In a column of the lid: where the texture is drawn stretched, in the texture's pixels and as drawn, and how far the
/// smooth skin covers it.
struct Cover {
    Point from, to, drawnFrom, drawnTo;
    double opacity = 0;
    double skinFrom = 0;  ///< the highest row of the texture that it shows
};

/// Where a column of a closing lid is drawn stretched, as `stretch` says, and how far smooth skin covers it there.
/// `scale` takes the photo's pixels to the texture's.
Cover coverOf(const HeldBrows::Slice& slice, const std::optional<HeldBrows::Stretch>& stretch, int crease,
              const FacePose& rest, const FacePose& pose, Point scale) {
    const Point atCrease{rest.point(crease).x * scale.x, rest.point(crease).y * scale.y};
    const Cover none{atCrease, atCrease, pose.point(crease), pose.point(crease)};
    if (!stretch) return none;

    // The rows between which the texture is drawn stretched.
    const auto drawnBetween = [&](int from, int to) {
        return (pose.point(stretch->vertices[to]).y - pose.point(stretch->vertices[from]).y) / stretch->scale;
    };
    const auto takenBetween = [&](int from, int to) { return stretch->texture[to] - stretch->texture[from]; };
    int first = -1, last = -1;
    for (int row = 0; row + 1 < std::ssize(stretch->vertices); ++row) {
        const double drawn = drawnBetween(row, row + 1), taken = takenBetween(row, row + 1);
        if (!(drawn > kThinnestSlice && (taken <= 0 || drawn / taken > kStreaksFrom))) continue;
        if (first < 0) first = row;
        last = row;
    }
    if (first < 0) return none;
    // From the brow's lower edge all the same, so that the smooth skin's upper edge follows it, not the rows that
    // happen to stretch.
    first = 0;

    const double drawn = drawnBetween(first, last + 1), taken = takenBetween(first, last + 1);
    const auto onTexture = [&](int row) {
        return Point{rest.point(stretch->vertices[row]).x * scale.x, stretch->texture[row] * scale.y};
    };
    return {onTexture(first),
            onTexture(last + 1),
            pose.point(stretch->vertices[first]),
            pose.point(stretch->vertices[last + 1]),
            taken > 0 ? smoothStep(kStreaksFrom, kStreaksHidden, drawn / taken) : 1,
            slice.found ? (slice.y - slice.halfHeight) * scale.y : 0};
}

/// The smooth skin's texture: what `covers` cover, smoothed along the rows, where the streaks run across, and taken
/// `towardsSkin` of the way to the colour `below` the eye.
Bitmap smoothSkin(const Bitmap& texture, std::span<const Cover, kCoverColumns> covers, int reach, const Colour& below,
                  double towardsSkin) {
    Bitmap skin((kCoverColumns - 1) * kCoverAcross + 1, kCoverDown);
    if (skin.empty()) return skin;
    std::span<Pixel> pixels = skin.mutablePixels();
    for (int i = 0; i < skin.width(); ++i) {
        const double place = double(i) / kCoverAcross;
        const int column = std::min(kCoverColumns - 2, int(place));
        const double share = place - column;
        const Cover& a = covers[column];
        const Cover& b = covers[column + 1];
        const double opacity = std::lerp(a.opacity, b.opacity, share) * smoothStep(0, 1, place) *
                               smoothStep(0, 1, kCoverColumns - 1 - place);
        for (int j = 0; j < kCoverDown; ++j) {
            const double down = double(j) / (kCoverDown - 1);
            const double alpha = opacity * smoothStep(0, kFade, down) * smoothStep(0, kFade, 1 - down);
            if (alpha <= 0) continue;
            Point at = (a.from + (a.to - a.from) * down) * (1 - share) + (b.from + (b.to - b.from) * down) * share;
            // What lies above the slice is drawn stretched only because the slice is full: it is brow, or a glasses'
            // frame, and the smooth skin shows the slice instead.
            at.y = std::max(at.y, std::lerp(a.skinFrom, b.skinFrom, share));
            const Colour mean = rowMean(texture, toInt(at.x), toInt(at.y), reach);
            pixels[j * skin.width() + i] = lerp(mean, below, towardsSkin).pixel(alpha);
        }
    }
    // Neighbouring columns can take their texture from rows far apart: smoothed across, their seams do not show.
    smoothRows(skin, kCoverAcross / 2);
    return skin;
}

/// The smooth skin, as drawn over `covers`.
TexturedMesh meshOf(std::span<const Cover, kCoverColumns> covers, Bitmap skin) {
    // Thin quads, so that the two triangles of each map the texture alike.
    constexpr int kBands = 8;
    TexturedMesh mesh{.texture = std::move(skin)};
    for (int column = 0; column < kCoverColumns; ++column) {
        const Cover& cover = covers[column];
        const double u = (column * kCoverAcross + 0.5) / mesh.texture.width();
        for (int band = 0; band <= kBands; ++band) {
            const double down = double(band) / kBands;
            const Point place = cover.drawnFrom + (cover.drawnTo - cover.drawnFrom) * down;
            mesh.positions.insert(mesh.positions.end(), {place.x, place.y});
            mesh.uvs.insert(mesh.uvs.end(), {u, (0.5 + down * (kCoverDown - 1)) / kCoverDown});
            if (column + 1 < kCoverColumns && band < kBands) {
                const int p = column * (kBands + 1) + band, q = p + kBands + 1;
                mesh.indices.insert(mesh.indices.end(), {p, q, p + 1, p + 1, q, q + 1});
            }
        }
    }
    return mesh;
}

}  // namespace

HeldBrows::HeldBrows(const Bitmap& photo, const FacePose& rest) : _width(photo.width()), _height(photo.height()) {
    for (const Side side : kSides) {
        const int sideIndex = side == Side::Left ? 0 : 1;
        std::array<Slice, kLidColumns>& slices = _slices[sideIndex];
        std::array<double, kLidColumns> brightness{};
        double below = 0;
        for (int column = 0; column < kLidColumns; ++column) {
            const Column c = columnOf(side, column);
            const Point under = rest.point(c.under);
            const Point crease = rest.point(c.crease);
            // A third of the way to the next column, or to the one before at the inner end.
            const int next = onSide(side, kUpperLid[column + 1 < kLidColumns ? column + 1 : column - 1]);
            const double halfWidth = std::max(1.0, std::abs(rest.point(next).x - rest.point(c.upperLid).x) / 3);
            Slice& slice = slices[column];
            slice.halfWidth = halfWidth;
            slice.below = rest.point(c.eyeBag);
            below += strokeOn(photo, slice.below, halfWidth).green / kLidColumns;

            // The brightest stretch of skin between the two rows. Where the crease lies on the row under the brow, or
            // above it, there is no skin between them.
            if (!(crease.y > under.y)) continue;
            constexpr int kSteps = 24;
            brightness[column] = -1;
            for (int step = 0; step <= kSteps; ++step) {
                const double share = std::lerp(kFromUnderBrow, 1 - kFromCrease, double(step) / kSteps);
                const Point place = under + (crease - under) * share;
                const double green = strokeOn(photo, place, halfWidth).green;
                if (green <= brightness[column]) continue;
                brightness[column] = green;
                slice.x = place.x;
                slice.y = place.y;
            }
            slice.halfHeight = std::max(kThinnestSlice, kSliceHeight * (crease.y - under.y)) / 2;
            slice.found = true;
        }
        // A slice much darker than the skin under the eye is brow, not skin, and the smooth skin then takes the colour
        // of the skin under the eye; the same for the whole lid, or it would come out in patches.
        double towardsSkin = 0;
        for (int column = 0; column < kLidColumns; ++column) {
            const bool isSkin = slices[column].found && below > 0;
            towardsSkin += (isSkin ? smoothStep(kSkinFrom, kSkinTo, brightness[column] / below) : 1) / kLidColumns;
        }
        _towardsSkin[sideIndex] = kMostTowardsSkin * towardsSkin;
    }
}

std::optional<HeldBrows::Stretch> HeldBrows::stretchOf(Side side, int column, const FacePose& rest,
                                                       const FacePose& pose) const {
    const Slice& slice = _slices[side == Side::Left ? 0 : 1][column];
    const Column c = columnOf(side, column);
    const auto restY = [&](int vertex) { return rest.point(vertex).y; };
    const auto poseY = [&](int vertex) { return pose.point(vertex).y; };

    // The brow itself tells how far the head's turn and the sliders have scaled the face here.
    const double restBrow = restY(c.base) - restY(c.brow);
    const double poseBrow = poseY(c.base) - poseY(c.brow);
    const double scale = restBrow > kThinnestBrow && poseBrow > 0 ? poseBrow / restBrow : 1;
    // Nothing changes while the lid is as open as in the photo.
    const double restOpening = restY(c.lowerLid) - restY(c.upperLid);
    const double poseOpening = (poseY(c.lowerLid) - poseY(c.upperLid)) / scale;
    if (restOpening <= 0 || poseOpening >= restOpening) return std::nullopt;

    Stretch stretch{.vertices = {c.base, c.under, c.crease, c.edge, c.upperLid}, .texture = {}, .scale = scale};
    for (int row = 0; row < std::ssize(stretch.vertices); ++row) stretch.texture[row] = restY(stretch.vertices[row]);
    if (!slice.found) return stretch;

    // Where the photo has what would show at a vertex now, if the skin stayed where it is at the brow.
    const auto held = [&](int vertex) { return restY(c.base) + (poseY(vertex) - poseY(c.base)) / scale; };
    const double depth = restY(c.crease) - restY(c.under);
    const double creaseLowered = std::max(0.0, held(c.crease) - restY(c.crease));
    const double creaseY = restY(c.crease) - std::min(creaseLowered, kCreaseLift * depth);
    const double deepest = std::max(restY(c.under), std::min(slice.y - slice.halfHeight, creaseY));
    stretch.texture[kUnder] = std::clamp(held(c.under), restY(c.under), deepest);
    stretch.texture[kCrease] = creaseY;
    stretch.moved = true;
    return stretch;
}

std::vector<double> HeldBrows::applied(std::vector<double> uvs, const FacePose& rest, const FacePose& pose) const {
    if (_height <= 0) return uvs;
    for (const Side side : kSides) {
        for (int column = 0; column < kUnderBrowRow.size(); ++column) {
            const std::optional<Stretch> stretch = stretchOf(side, column, rest, pose);
            if (!stretch || !stretch->moved) continue;
            for (const int row : {kUnder, kCrease}) {
                uvs[2 * stretch->vertices[row] + 1] = stretch->texture[row] / _height;
            }
        }
    }
    return uvs;
}

void HeldBrows::drawLidSkin(Drawing& drawing, const Bitmap& texture, const FacePose& rest, const FacePose& pose) const {
    if (_width <= 0 || _height <= 0 || texture.empty()) return;
    const Point scale{double(texture.width()) / _width, double(texture.height()) / _height};
    for (const Side side : kSides) {
        const std::array<Slice, kLidColumns>& slices = _slices[side == Side::Left ? 0 : 1];
        std::array<Cover, kCoverColumns> covers;
        bool shows = false;
        for (int column = 0; column < kLidColumns; ++column) {
            const Cover& cover = covers[column + 1] = coverOf(slices[column], stretchOf(side, column, rest, pose),
                                                              onSide(side, kFoldRow[column]), rest, pose, scale);
            shows = shows || cover.opacity > 0;
        }
        if (!shows) continue;
        // At the corners it narrows to nothing, and fades out towards them.
        for (const auto& [corner, end] : {std::pair{kOuterEyeCorner, 0}, {kInnerEyeCorner, kCoverColumns - 1}}) {
            const int vertex = onSide(side, corner);
            const Point place{rest.point(vertex).x * scale.x, rest.point(vertex).y * scale.y};
            const Cover& next = covers[end == 0 ? 1 : end - 1];
            covers[end] = {place, place, pose.point(vertex), pose.point(vertex), next.opacity, next.skinFrom};
        }
        Colour below;
        for (const Slice& slice : slices) {
            below += strokeOn(texture, {slice.below.x * scale.x, slice.below.y * scale.y}, slice.halfWidth * scale.x) /
                     kLidColumns;
        }
        const int reach = std::max(1, toInt(kSmoothing * slices[kLidColumns / 2].halfWidth * scale.x));
        Bitmap skin = smoothSkin(texture, covers, reach, below, _towardsSkin[side == Side::Left ? 0 : 1]);
        if (!skin.empty()) drawing.drawMesh(meshOf(covers, std::move(skin)));
    }
}

}  // namespace vizlume
