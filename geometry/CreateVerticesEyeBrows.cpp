/*
 * Builds a small mesh over each brow, textured from a single drawing. Positions come from the
 * face's vertices, some of them raised by a share of the brow's height, while the texture
 * coordinates come from a fixed, slanted grid. Both sides read the same table through `onSide`, so
 * the drawing appears mirrored on the right.
 */
#include "geometry/CreateVerticesEyeBrows.h"

#include <cmath>

#include "geometry/FaceVertices.h"
#include "platform/Numbers.h"

namespace vizlume {
namespace {

constexpr Point kGridSize{200, 120};

struct PatchVertex {
    int vertex;
    double raise;  ///< In heights of the brow's inner end.
    Point grid;
    double slantDivisor;  ///< The grid's left edge is sampled higher, by its height over this.
};

/// Five columns from the inner end to the outer one, each from the top, with the brow's vertices between them.
constexpr PatchVertex kPatch[]{
    {141, 1, {177, 47}, 4},  {182, 0.5, {175, 80}, 4},   {194, 0, {171, 98}, 4},
    {206, 0, {165, 114}, 4}, {181, 0.5, {155, 68}, 4},  //
    {149, 1, {134, 38}, 4},  {180, 0.5, {134, 63}, 4},   {193, 0, {133, 78}, 4},
    {205, 0, {132, 95}, 4},  {179, 0.5, {115, 58}, 3.5},  //
    {156, 1, {90, 17}, 3.5}, {157, 1, {93, 37}, 3.5},    {178, 0.5, {94, 56}, 3.5},
    {192, 0, {94, 71}, 3.5}, {204, 0, {96, 89}, 3.5},  //
    {177, 0.5, {68, 62}, 3}, {161, 1, {44, 33}, 3},      {176, 0.5, {43, 76}, 3},
    {191, 0, {48, 87}, 3},   {203, 0, {57, 101}, 3},  //
    {175, 0, {36, 85}, 3},   {164, 0, {3, 63}, 3},       {165, 0, {19, 76}, 3},
    {174, 0, {27, 93}, 3},   {190, 0, {34, 105}, 3},  //
};

// These count entries of `kPatch`, not face vertices: 0, 1, 4 joins the entries of 141, 182 and
// 181. Reordering that table breaks them.
constexpr std::array kTriangles{
    0,  1,  4,  1,  2,  4,  2,  3,  8,  0,  4,  5,  2,  4,  7,  2,  7,  8,  4,  5,  6,   //
    4,  6,  7,  5,  6,  9,  6,  7,  9,  7,  8,  14, 5,  10, 11, 5,  9,  11, 7,  9,  13,  //
    7,  13, 14, 9,  11, 12, 9,  12, 13, 10, 11, 15, 11, 12, 15, 12, 13, 15, 13, 14, 19,  //
    10, 15, 16, 13, 15, 18, 13, 18, 19, 15, 16, 17, 15, 17, 18, 16, 17, 20, 17, 18, 20,  //
    18, 20, 24, 18, 19, 24, 16, 21, 22, 16, 22, 23, 16, 20, 23, 20, 23, 24,              //
};

}  // namespace

void CreateVerticesEyeBrows::calcVertices(std::span<const double> orgVertices) {
    // Without the reset, a second call would add its patches behind the old ones.
    _mesh = {};
    for (const Side side : kSides) {
        const auto at = [&](int vertex) { return pointOf(orgVertices, onSide(side, vertex)); };
        const double browHeight = toInt(std::abs(at(kBrowBaseRow.last).y - at(kBrowRow.last).y));

        _mesh.beginPatch(kTriangles);
        for (const auto& [vertex, raise, grid, slantDivisor] : kPatch) {
            // Zero at the grid's right edge and growing to the left. Grid point (44, 33) with
            // divisor 3 gives 156 / 200 * 120 / 3 = 31.2, so v is (33 - 31.2) / 120 = 0.015.
            const double slant = (kGridSize.x - grid.x) / kGridSize.x * kGridSize.y / slantDivisor;
            _mesh.addVertex(at(vertex) - Point{0, raise * browHeight},
                            {grid.x / kGridSize.x, (grid.y - slant) / kGridSize.y});
        }
    }
}

}  // namespace vizlume
