/*
 * Wears an image on the face mesh without drawing the triangles where it is empty. The constructor
 * lays each skin triangle over the image once and keeps those that have ink in or near them; draw
 * then takes the kept mesh, gives it the positions of the current pose and hands it on.
 */
#include "stage/FaceMaskImage.h"

#include <algorithm>
#include <array>

#include "geometry/FaceTriangles.h"

namespace vizlume {
namespace {

/// How far from a triangle, in pixels of the image, smoothing may still pick up ink.
constexpr double kSamplingReach = 2;

/// Whether a pixel in or next to the triangle is not transparent.
bool showsInk(const Bitmap& image, std::array<Point, 3> corners) {
    // The edge test needs the inside on the positive side of each edge, whichever way round the
    // triangle came.
    if (cross(corners[1] - corners[0], corners[2] - corners[0]) < 0) std::swap(corners[1], corners[2]);
    BoundingBox box;
    std::array<Point, 3> directions;
    for (int i = 0; i < 3; ++i) {
        box.add(corners[i]);
        const Point edge = corners[(i + 1) % 3] - corners[i];
        // Unit length turns the cross product in isBeyond into a distance in pixels: a centre 1.5
        // outside an edge still counts, one 2.5 outside does not.
        directions[i] = edge / edge.length();
    }
    const auto isBeyond = [&](int edge, Point at) {
        return cross(directions[edge], at - corners[edge]) < -kSamplingReach;
    };

    // Cutting the box to the image keeps the index into pixels in range for triangles that reach
    // past its border.
    const PixelRect area = box.rect().expanded(kSamplingReach, kSamplingReach).pixels().intersected(image.rect());
    const std::span<const Pixel> pixels = image.pixels();
    for (int y = area.y; y < area.bottom(); ++y) {
        for (int x = area.x; x < area.right(); ++x) {
            if (pixels[y * image.width() + x] == kTransparent) continue;
            const Point centre{x + 0.5, y + 0.5};
            if (!isBeyond(0, centre) && !isBeyond(1, centre) && !isBeyond(2, centre)) return true;
        }
    }
    return false;
}

}  // namespace

FaceMaskImage::FaceMaskImage(Bitmap image, std::vector<double> faceMask)
    : _mesh{.texture = std::move(image), .uvs = std::move(faceMask)} {
    const Matrix toPixels = Matrix::scaling(_mesh.texture.width(), _mesh.texture.height());
    const auto corner = [&](int vertex) { return toPixels.map(_mesh.uv(vertex)); };
    const std::vector<int>& all = skinTriangles();
    for (auto triangle = all.begin(); triangle != all.end(); triangle += 3) {
        if (showsInk(_mesh.texture, {corner(triangle[0]), corner(triangle[1]), corner(triangle[2])})) {
            _mesh.indices.insert(_mesh.indices.end(), triangle, triangle + 3);
        }
    }
}

void FaceMaskImage::draw(Drawing& drawing, std::vector<double> positions2d, double opacity) const {
    // A copy, since drawing moves the mesh away and _mesh must serve the next pose too.
    TexturedMesh mesh = _mesh;
    mesh.positions = std::move(positions2d);
    mesh.opacity = opacity;
    drawing.drawMesh(std::move(mesh));
}

}  // namespace vizlume
