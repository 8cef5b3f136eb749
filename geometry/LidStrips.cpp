#include "geometry/LidStrips.h"

#include <cmath>

namespace vizlume {
namespace {

using Pin = LidStrips::Pin;

constexpr Point kGridSize{300, 120};

/// From the outer corner to the inner one. The outer row follows it in the same direction.
constexpr Pin kUpperLidRow[]{{231, {88, 93}},  {232, {121, 69}}, {233, {156, 57}}, {234, {192, 55}},
                             {235, {222, 67}}, {236, {248, 87}}, {237, {268, 108}}};

/// The upper outer row is fitted to the eye's shape from this vertex on, where it runs above the lid.
constexpr std::size_t kFirstFittedPin = 3;

constexpr std::array kUpperTriangles{
    0, 7,  8,  0, 8, 9,  0, 9,  10, 0, 1, 10, 1, 10, 11, 1, 2, 11, 2, 3, 11,  //
    3, 11, 12, 3, 4, 12, 4, 12, 13, 4, 5, 13, 5, 13, 14, 5, 6, 14,
};

/// A column of the lower strip, from the lid down to the cheek.
struct LowerColumn {
    Pin lid;
    double liftDivisor;  ///< Undoes the drop of the lower lid, in full in the middle and by half at the ends.
    int bagVertex;
    int cheekVertex;
    double gridX;       ///< Of the column's lower end.
    double gridHeight;  ///< On an eye of the grid's proportions.
};

/// From the inner corner to the outer one.
constexpr LowerColumn kLowerColumns[]{
    {{242, {238, 44}}, 6, 252, 261, 265, 16},  //
    {{241, {202, 50}}, 3, 251, 260, 205, 42},  //
    {{240, {164, 50}}, 3, 250, 259, 166, 40},  //
    {{239, {131, 46}}, 3, 249, 259, 124, 34},  //
    {{238, {102, 30}}, 6, 248, 258, 83, 38},
};
constexpr Pin kLowerCorner{kOuterEyeCorner, {78, 14}};
constexpr Pin kLowerTail[]{{213, {34, 42}}, {201, {28, 0}}};

constexpr std::array kLowerTriangles{
    0, 6, 7,  0, 1, 7,  1, 7,  8,  1, 2, 8,  2, 8,  9,  2, 3, 9,  //
    3, 9, 10, 3, 4, 10, 4, 10, 11, 4, 5, 11, 5, 11, 12,
};

/// The eye's width over the lower strip's height, in the images.
constexpr double kLowerProportion = 2.5391227945075383;

/// One eye of a face mesh, addressed by the left eye's numbers.
struct Eye {
    std::span<const double> vertices;
    Side side;

    Point operator[](int vertex) const { return pointOf(vertices, onSide(side, vertex)); }
    double width(int a, int b) const { return std::abs((*this)[a].x - (*this)[b].x); }
    double height(int a, int b) const { return std::abs((*this)[a].y - (*this)[b].y); }
    double lidWidth() const { return width(kUpperLid.last, kOuterEyeCorner); }
};

Point uvOf(Point grid, double stretch = 1) {
    return {grid.x / kGridSize.x, grid.y / kGridSize.y * stretch};
}

}  // namespace

CreateVerticesEyeLashes::CreateVerticesEyeLashes()
    : LidStrips({.upperOuterRow{{{213, {33, 103}},
                                 {201, {34, 76}},
                                 {202, {59, 63}},
                                 {203, {76, 47}},
                                 {204, {173, 20}},
                                 {205, {230, 29}},
                                 {206, {279, 55}},
                                 {220, {297, 94}}}},
                 .lowerShare = 1}) {}

CreateVerticesEyeShadow::CreateVerticesEyeShadow()
    : LidStrips({.upperOuterRow{{{212, {33, 83}},
                                 {201, {34, 56}},
                                 {190, {59, 43}},
                                 {191, {76, 27}},
                                 {192, {173, 10}},
                                 {193, {230, 19}},
                                 {206, {279, 45}},
                                 {220, {297, 84}}}},
                 .lowerShare = 0.5}) {}

void LidStrips::calcVertices(std::span<const double> orgVertices) {
    _upper = {};
    _bottom = {};
    for (const Side side : kSides) {
        addUpper(orgVertices, side);
        addBottom(orgVertices, side);
    }
}

void LidStrips::addUpper(std::span<const double> vertices, Side side) {
    const Eye eye{vertices, side};
    // 1 on an eye whose lid is as high for its width as in the images.
    const double ratio = eye.lidWidth() * 38 / 158 * 300 / 242 / eye.height(kUnderBrowRow[2], kUpperLid[2]);

    _upper.beginPatch(kUpperTriangles);
    for (const Pin& pin : kUpperLidRow) _upper.addVertex(eye[pin.vertex], uvOf(pin.grid));
    for (std::size_t i = 0; i < _reach.upperOuterRow.size(); ++i) {
        const Pin& pin = _reach.upperOuterRow[i];
        _upper.addVertex(eye[pin.vertex], uvOf(pin.grid, i < kFirstFittedPin ? 1 : ratio));
    }
}

void LidStrips::addBottom(std::span<const double> vertices, Side side) {
    const Eye eye{vertices, side};
    const double ratio = eye.lidWidth() / eye.height(260, kLowerLid[2]) / kLowerProportion;
    const double lift = eye.width(kLowerLid[1], kLowerLid[3]);

    _bottom.beginPatch(kLowerTriangles);
    for (const LowerColumn& column : kLowerColumns) {
        _bottom.addVertex(eye[column.lid.vertex] - Point{0, lift / column.liftDivisor}, uvOf(column.lid.grid));
    }
    _bottom.addVertex(eye[kLowerCorner.vertex], uvOf(kLowerCorner.grid));
    for (const LowerColumn& column : kLowerColumns) {
        const Point bag = eye[column.bagVertex];
        _bottom.addVertex({bag.x, std::lerp(bag.y, eye[column.cheekVertex].y, _reach.lowerShare)},
                          uvOf({column.gridX, column.lid.grid.y + column.gridHeight / ratio}));
    }
    for (const Pin& pin : kLowerTail) _bottom.addVertex(eye[pin.vertex], uvOf(pin.grid));
}

}  // namespace vizlume
