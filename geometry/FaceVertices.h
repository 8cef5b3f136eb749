#pragma once

#include <array>
#include <ranges>
#include <span>

#include "platform/Geometry.h"

// The numbering of the face mesh, which is the same for every face:
//
//     0-103    the background: eight points on the photo's border and three rings around the face
//     104-133  the centre line, from the crown to the chin
//     134-409  the left half of the face, ending with its iris grid
//     410-685  the right half, where vertex n + PIX mirrors vertex n
//
// Left and right are the sides of the image. Every name below is of the left half; see mirror() and onSide().

namespace vizlume {

constexpr int kVertexCount = 686;

/// Consecutive vertices, both ends included.
struct VertexRun {
    int first;
    int last;

    constexpr VertexRun(int firstVertex, int lastVertex) : first(firstVertex), last(lastVertex) {}
    constexpr VertexRun(int onlyVertex) : VertexRun(onlyVertex, onlyVertex) {}

    constexpr int size() const { return last - first + 1; }
    constexpr int operator[](int offset) const { return first + offset; }
    constexpr bool contains(int vertex) const { return first <= vertex && vertex <= last; }
    constexpr auto begin() const { return std::views::iota(first).begin(); }
    constexpr auto end() const { return std::views::iota(last + 1).begin(); }
};

constexpr VertexRun kAllVertices{0, kVertexCount - 1};
constexpr VertexRun kBackground{0, 103};
constexpr VertexRun kLeftBackground{8, 55};
constexpr VertexRun kFace{104, 685};
constexpr VertexRun kCentreLine{104, 133};
constexpr VertexRun kLeftHalf{134, 409};
constexpr int PIX = 276;
static_assert(PIX == kLeftHalf.size());

/// The vertex at the same place on the other side; a vertex on the centre line is its own mirror.
constexpr int mirror(int vertex) {
    if (vertex >= kLeftHalf.first) return kLeftHalf.contains(vertex) ? vertex + PIX : vertex - PIX;
    if (vertex < kLeftBackground.first || kCentreLine.contains(vertex)) return vertex;
    return kLeftBackground.contains(vertex) ? vertex + kLeftBackground.size() : vertex - kLeftBackground.size();
}

enum class Side { Left, Right };
constexpr std::array<Side, 2> kSides{Side::Left, Side::Right};

constexpr int onSide(Side side, int leftVertex) {
    return side == Side::Left ? leftVertex : mirror(leftVertex);
}

// The centre line.
constexpr int kCrown = 104;
constexpr int kHairline = 108;
constexpr int kLowerForehead = 111;
constexpr int kBetweenBrows = 112;
constexpr int kNoseBridge = 115;
constexpr int kUpperNose = 116;
constexpr int kLowerNose = 117;
constexpr int kNoseTip = 118;
constexpr int kNoseBase = 120;
constexpr int kUpperLipTop = 124;
constexpr int kUpperLipSeam = 125;
constexpr int kLowerLipSeam = 126;
constexpr int kLowerLipBottom = 127;
constexpr int kChin = 133;

// Forehead, brow and eye. Rows run from the outer end to the inner one; those of five stand in five columns.
constexpr VertexRun kForehead{134, 173};
constexpr VertexRun kBrowRow{174, 182};
constexpr VertexRun kBrowBaseRow{190, 194};  ///< The lower edge of the brow, under every second vertex of kBrowRow.
constexpr VertexRun kUnderBrowRow{202, 206};
constexpr VertexRun kFoldRow{215, 219};
constexpr VertexRun kUpperLidEdgeRow{225, 229};
constexpr VertexRun kUpperLid{232, 236};
constexpr VertexRun kLowerLid{238, 242};
constexpr VertexRun kLowerLidEdgeRow{243, 247};
constexpr VertexRun kEyeBagRow{248, 252};
constexpr VertexRun kLidRing{231, 242};  ///< The outer corner, kUpperLid, the inner corner, kLowerLid.
constexpr VertexRun kIrisGrid{399, 409};
constexpr int kOuterEyeCorner = 231;
constexpr int kInnerEyeCorner = 237;
constexpr int kBesideInnerEyeCorner = 230;
constexpr int kEyeCentre = 404;

// Cheek, nose and mouth. The lip rows run from the mouth corner towards the centre line.
constexpr int kJawStart = 210;  ///< Its distance from its mirror is the face length.
constexpr VertexRun kCheek{257, 326};
constexpr VertexRun kNoseWingRow{279, 284};
constexpr VertexRun kLips{327, 344};
constexpr VertexRun kUpperLipTopRow{328, 332};
constexpr VertexRun kUpperLipSeamRow{334, 336};
constexpr VertexRun kLowerLipSeamRow{337, 339};
constexpr VertexRun kLowerLipBottomRow{340, 344};
constexpr int kMouthCorner = 327;
constexpr int kInnerMouthCorner = 333;
constexpr int kUpperBite = 356;  ///< The upper teeth end at its height,
constexpr int kLowerBite = 374;  ///< and the lower teeth begin at this one's.

/// Around the mouth opening: from the left corner along the upper lip, and back along the lower.
constexpr std::array<int, 16> kMouthOpening{333, 334, 335, 336, 125, 612, 611, 610,
                                            609, 613, 614, 615, 126, 339, 338, 337};

/// The vertex of each point of a landmark record.
///
/// The inner lips are crossed on purpose: the upper lip's seam lies on the lower inner lip line and the lower lip's
/// on the upper one, so that the two lip bands overlap and teeth that the photo shows stay covered at rest.
constexpr std::array<int, 68> kLandmarkVertices{
    210, 273, 297, 321, 351, 363, 375, 387, 133, 663, 651, 639, 627, 597, 573, 549, 486,  // jaw line
    174, 176, 178, 180, 182, 458, 456, 454, 452, 450,                                     // brows
    115, 116, 117, 118, 281, 283, 120, 559, 557,                                          // nose
    231, 233, 235, 237, 241, 239, 513, 511, 509, 507, 515, 517,                           // eyes
    327, 329, 331, 124, 607, 605, 603, 617, 619, 127, 343, 341,                           // outer lip line
    333, 338, 126, 614, 609, 611, 125, 335};                                              // inner lip line

/// The vertices on the photo's border.
constexpr std::array<int, 8> kBorderVertices{0, 7, 53, 54, 55, 101, 102, 103};

/// A vertex of the face's outline with the three background vertices outside it, innermost first.
struct RingColumn {
    int outline;
    std::array<int, 3> rings;
};

/// From the crown down the left side to the chin.
constexpr std::array<RingColumn, 17> kRingColumns{{
    {kCrown, {3, 2, 1}},
    {134, {10, 9, 8}},
    {142, {13, 12, 11}},
    {150, {16, 15, 14}},
    {158, {19, 18, 17}},
    {162, {22, 21, 20}},
    {166, {25, 24, 23}},
    {170, {28, 27, 26}},
    {210, {31, 30, 29}},
    {273, {34, 33, 32}},
    {297, {37, 36, 35}},
    {321, {40, 39, 38}},
    {351, {43, 42, 41}},
    {363, {46, 45, 44}},
    {375, {49, 48, 47}},
    {387, {52, 51, 50}},
    {kChin, {4, 5, 6}},
}};

/// x and y of a vertex in a flat list of x, y, z.
inline Point pointOf(std::span<const double> vertices, int vertex) {
    return {vertices[3 * vertex], vertices[3 * vertex + 1]};
}

}  // namespace vizlume
