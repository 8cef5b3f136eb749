#include "stage/HeldBrows.h"

#include <algorithm>
#include <cmath>

#include "platform/Numbers.h"
#include "stage/LidSkin.h"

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
/// Fainter than this, the smooth skin does not show.
constexpr double kLeastCover = 0.02;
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

/// Of the arrays by side.
int indexOf(Side side) {
    return side == Side::Left ? 0 : 1;
}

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

constexpr int kLidColumns = kUnderBrowRow.size();
/// The smooth skin smooths the texture over so many times a third of the way between two columns.
constexpr double kSmoothing = 3;
/// Beyond either end column of the lid the smooth skin reaches out so far, as a share of the way to the column next to
/// it: further, and at the inner end it would lie over the nose.
constexpr double kBeyondEnds = 0.5;
/// The grain of the skin under the eye is kept for so many eye widths beside it and below its lower lashes: as far as
/// the smooth skin reaches out, and as deep as a shut lid is high.
constexpr double kGrainMargin = 0.25;
constexpr double kGrainDepth = 1;
/// So many pixels are read across a column, to tell its brightness.
constexpr int kStrokeReads = 7;

/// Where a column of a closing lid is drawn stretched, as `stretch` says, and how far smooth skin covers it there.
/// `scale` takes the photo's pixels to the texture's.
LidCover coverOf(const HeldBrows::Slice& slice, const std::optional<HeldBrows::Stretch>& stretch, int crease,
                 const FacePose& rest, const FacePose& pose, Point scale) {
    const Point atCrease{rest.point(crease).x * scale.x, rest.point(crease).y * scale.y};
    const LidCover none{atCrease, atCrease, pose.point(crease), pose.point(crease)};
    if (!stretch) return none;

    // The rows between which the texture is drawn stretched.
    const auto drawnBetween = [&](int from, int to) {
        return (pose.point(stretch->vertices[to]).y - pose.point(stretch->vertices[from]).y) / stretch->scale;
    };
    const auto takenBetween = [&](int from, int to) { return stretch->texture[to] - stretch->texture[from]; };
    int last = -1;
    for (int row = 0; row + 1 < std::ssize(stretch->vertices); ++row) {
        const double drawn = drawnBetween(row, row + 1), taken = takenBetween(row, row + 1);
        if (drawn > kThinnestSlice && (taken <= 0 || drawn / taken > kStreaksFrom)) last = row;
    }
    if (last < 0) return none;
    // From the brow's lower edge, whichever rows stretch, so that the smooth skin's upper edge follows the brow.
    constexpr int first = 0;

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

}  // namespace

HeldBrows::HeldBrows(const Bitmap& photo, const FacePose& rest) : _width(photo.width()), _height(photo.height()) {
    for (const Side side : kSides) {
        const int sideIndex = indexOf(side);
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
            below += meanAlongRow(photo, slice.below, halfWidth, kStrokeReads).green / kLidColumns;

            // The brightest stretch of skin between the two rows. Where the crease lies on the row under the brow, or
            // above it, there is no skin between them.
            if (!(crease.y > under.y)) continue;
            constexpr int kSteps = 24;
            brightness[column] = -1;
            for (int step = 0; step <= kSteps; ++step) {
                const double share = std::lerp(kFromUnderBrow, 1 - kFromCrease, double(step) / kSteps);
                const Point place = under + (crease - under) * share;
                const double green = meanAlongRow(photo, place, halfWidth, kStrokeReads).green;
                if (green <= brightness[column]) continue;
                brightness[column] = green;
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

        // The skin under the eye, as far out as the lid skin reaches, and down as far as a lid is high when shut.
        const Point outer = rest.point(onSide(side, kOuterEyeCorner)),
                    inner = rest.point(onSide(side, kInnerEyeCorner));
        const double eyeWidth = std::abs(inner.x - outer.x);
        double top = _height;
        for (const int vertex : kLowerLidEdgeRow) top = std::min(top, rest.point(onSide(side, vertex)).y);
        const int left = toInt(std::min(outer.x, inner.x) - kGrainMargin * eyeWidth);
        _grain[sideIndex] = SkinGrain(
            photo, {left, toInt(top), toInt((1 + 2 * kGrainMargin) * eyeWidth), toInt(kGrainDepth * eyeWidth)});
    }
}

std::optional<HeldBrows::Stretch> HeldBrows::stretchOf(Side side, int column, const FacePose& rest,
                                                       const FacePose& pose) const {
    const Slice& slice = _slices[indexOf(side)][column];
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

HeldBrows::Stretches HeldBrows::stretches(const FacePose& rest, const FacePose& pose) const {
    Stretches stretches;
    for (const Side side : kSides) {
        for (int column = 0; column < kLidColumns; ++column) {
            stretches[indexOf(side)][column] = stretchOf(side, column, rest, pose);
        }
    }
    return stretches;
}

std::vector<double> HeldBrows::applied(std::vector<double> uvs, const Stretches& stretches) const {
    if (_height <= 0) return uvs;
    for (const auto& side : stretches) {
        for (const std::optional<Stretch>& stretch : side) {
            if (!stretch || !stretch->moved) continue;
            for (const int row : {kUnder, kCrease}) {
                uvs[2 * stretch->vertices[row] + 1] = stretch->texture[row] / _height;
            }
        }
    }
    return uvs;
}

void HeldBrows::drawLidSkin(Drawing& drawing, const Bitmap& texture, const FacePose& rest, const FacePose& pose,
                            const Stretches& stretches) const {
    if (_width <= 0 || _height <= 0 || texture.empty()) return;
    const Point scale{double(texture.width()) / _width, double(texture.height()) / _height};
    for (const Side side : kSides) {
        const int sideIndex = indexOf(side);
        const std::array<Slice, kLidColumns>& slices = _slices[sideIndex];
        std::array<LidCover, kLidSkinColumns> covers;
        bool shows = false;
        for (int column = 0; column < kLidColumns; ++column) {
            const LidCover& cover = covers[column + 1] = coverOf(slices[column], stretches[sideIndex][column],
                                                                 onSide(side, kFoldRow[column]), rest, pose, scale);
            shows = shows || cover.opacity > kLeastCover;
        }
        if (!shows) continue;
        // Beyond the lid's end columns the skin is where it was in the photo, as the eye's corners are. The smooth skin
        // reaches out over it a little and fades out there, in the colour of what it lies on, so that neither its edge
        // nor the seam between the held lid and that skin shows.
        const int outer = onSide(side, kOuterEyeCorner), inner = onSide(side, kInnerEyeCorner);
        const double eyeWidth = (rest.point(outer) - rest.point(inner)).length();
        const double drawnWidth = (pose.point(outer) - pose.point(inner)).length();
        const double shrink = eyeWidth > 0 && drawnWidth > 0 ? drawnWidth / eyeWidth : 1;
        // The skin's grain comes from under the eye, mirrored: from under the lower lashes at the lash line on up.
        for (int column = 0; column < kLidColumns; ++column) {
            LidCover& cover = covers[column + 1];
            const Point lashes = rest.point(onSide(side, kLowerLidEdgeRow[column]));
            const double height = (cover.drawnTo - cover.drawnFrom).length() / shrink;
            cover.grainTo = lashes;
            cover.grainFrom = {lashes.x, lashes.y + height};
        }
        for (const auto& [end, last, corner] :
             {std::tuple{0, 1, outer}, {kLidSkinColumns - 1, kLidSkinColumns - 2, inner}}) {
            const LidCover& edge = covers[last];
            const LidCover& next = covers[2 * last - end];
            const auto beyond = [](Point at, Point before) { return at + (at - before) * kBeyondEnds; };
            const auto onPhoto = [&](Point drawn) {
                const Point at = rest.point(corner) + (drawn - pose.point(corner)) / shrink;
                return Point{at.x * scale.x, at.y * scale.y};
            };
            const Point drawnFrom = beyond(edge.drawnFrom, next.drawnFrom),
                        drawnTo = beyond(edge.drawnTo, next.drawnTo);
            covers[end] = {onPhoto(drawnFrom),
                           onPhoto(drawnTo),
                           drawnFrom,
                           drawnTo,
                           edge.opacity,
                           0,
                           beyond(edge.grainFrom, next.grainFrom),
                           beyond(edge.grainTo, next.grainTo)};
        }
        Colour below;
        for (const Slice& slice : slices) {
            below += meanAlongRow(texture, {slice.below.x * scale.x, slice.below.y * scale.y},
                                  slice.halfWidth * scale.x, kStrokeReads) /
                     kLidColumns;
        }
        const int reach = std::max(1, toInt(kSmoothing * slices[kLidColumns / 2].halfWidth * scale.x));
        TexturedMesh skin = smoothLidSkin(texture, covers, reach, below, _towardsSkin[sideIndex], _grain[sideIndex]);
        if (!skin.positions.empty()) drawing.drawMesh(std::move(skin));
    }
}

}  // namespace vizlume
