#include "stage/HeldBrows.h"

#include <algorithm>
#include <cmath>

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

/// In photo pixels: a brow thinner than this gives no scale.
constexpr double kThinnestBrow = 1;

struct Column {
    int brow, base, under, crease, upperLid, lowerLid;
};

Column columnOf(Side side, int column) {
    return {onSide(side, kBrowRow[kBrowColumnStep * column]),
            onSide(side, kBrowBaseRow[column]),
            onSide(side, kUnderBrowRow[column]),
            onSide(side, kFoldRow[column]),
            onSide(side, kUpperLid[column]),
            onSide(side, kLowerLid[column])};
}

/// The mean green of a short stroke across the column, over white.
double brightnessAt(const Bitmap& photo, Point place, double halfWidth) {
    constexpr int kSamples = 7;
    double sum = 0;
    for (int i = 0; i < kSamples; ++i) {
        const Pixel pixel = photo.pixel(toInt(place.x + halfWidth * (2.0 * i / (kSamples - 1) - 1)), toInt(place.y));
        sum += greenOf(pixel) + 255 - alphaOf(pixel);
    }
    return sum / kSamples;
}

}  // namespace

HeldBrows::HeldBrows(const Bitmap& photo, const FacePose& rest) : _found(true) {
    for (const Side side : kSides) {
        for (int column = 0; column < kUnderBrowRow.size(); ++column) {
            const Column c = columnOf(side, column);
            const Point under = rest.point(c.under);
            const Point crease = rest.point(c.crease);
            // A third of the way to the next column, or to the one before at the inner end.
            const int next = onSide(side, kUpperLid[column + 1 < kUpperLid.size() ? column + 1 : column - 1]);
            const double halfWidth = std::max(1.0, std::abs(rest.point(next).x - rest.point(c.upperLid).x) / 3);
            // The brightest stretch of skin between the two rows.
            constexpr int kSteps = 24;
            std::pair<double, double> brightest{-1, under.y};  // brightness, y
            for (int step = 0; step <= kSteps; ++step) {
                const double share = std::lerp(kFromUnderBrow, 1 - kFromCrease, double(step) / kSteps);
                const Point place = under + (crease - under) * share;
                brightest = std::max(brightest, {brightnessAt(photo, place, halfWidth), place.y});
            }
            _slices[side == Side::Left ? 0 : 1][column] = brightest.second;
        }
    }
}

std::vector<double> HeldBrows::applied(std::vector<double> uvs, const FacePose& rest, const FacePose& pose,
                                       double height) const {
    if (!_found || height <= 0) return uvs;
    for (const Side side : kSides) {
        for (int column = 0; column < kUnderBrowRow.size(); ++column) {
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
            if (restOpening <= 0 || poseOpening >= restOpening) continue;

            // Where the photo has what would show at a vertex now, if the skin stayed where it is at the brow.
            const auto held = [&](int vertex) { return restY(c.base) + (poseY(vertex) - poseY(c.base)) / scale; };
            const double slice = _slices[side == Side::Left ? 0 : 1][column];
            const double depth = restY(c.crease) - restY(c.under);
            if (depth <= 0) continue;
            const double halfSlice = kSliceHeight * depth / 2;

            const double creaseLowered = std::max(0.0, held(c.crease) - restY(c.crease));
            const double creaseY = restY(c.crease) - std::min(creaseLowered, kCreaseLift * depth);
            const double deepest = std::max(restY(c.under), std::min(slice - halfSlice, creaseY));
            const double underY = std::clamp(held(c.under), restY(c.under), deepest);
            uvs[2 * c.under + 1] = underY / height;
            uvs[2 * c.crease + 1] = creaseY / height;
        }
    }
    return uvs;
}

}  // namespace vizlume
