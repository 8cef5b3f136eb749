#pragma once

#include <optional>
#include <vector>

#include "platform/Bitmap.h"

namespace vizlume {

/// Triangles that each show a part of one texture, drawn in their order and whichever way they face.
struct TexturedMesh {
    Bitmap texture;
    std::vector<double> positions;  ///< x, y per vertex
    std::vector<int> indices;       ///< three vertex numbers per triangle
    std::vector<double> uvs;        ///< u, v per vertex, in fractions of the texture's sides
    double opacity = 1;
    /// The triangles' sides that are antialiased, each by the place in `indices` where it begins, in ascending order.
    /// Meant for open edges: one that two triangles share is seamless as it is.
    std::vector<int> softSides = {};
    /// For a mesh that warps a picture in place, with positions in the texture's pixels: the picture's rectangle. Its
    /// edges then stay straight, because nothing is drawn outside them and sampling is clamped to them.
    std::optional<PixelRect> frame = {};

    Point position(int vertex) const { return {positions[2 * vertex], positions[2 * vertex + 1]}; }
    Point uv(int vertex) const { return {uvs[2 * vertex], uvs[2 * vertex + 1]}; }
};

/// Blends the mesh over the pixels of `target` within `clip`, sampling bilinearly with the texture's edge pixels
/// clamped. A pixel belongs to the triangle that holds its centre; on a shared edge, to exactly one of the two.
/// Triangles without area or with a corner that is not finite draw nothing.
void rasterise(Bitmap& target, const PixelRect& clip, const TexturedMesh& mesh, const Matrix& transform = {},
               double opacity = 1);

}  // namespace vizlume
