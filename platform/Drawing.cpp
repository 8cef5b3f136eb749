/*
 * Records shapes with their boxes so that they can be replayed on a canvas any number of times.
 * Every recording method works out a box and hands the shape to `add`, which extends the overall
 * bounds and appends it. Hit tests and `replay` then work from that list alone.
 */
#include "platform/Drawing.h"

#include <algorithm>
#include <cassert>

#include "platform/Canvas.h"

namespace vizlume {
namespace {

// Merges several lambdas into one visitor by inheriting their call operators.
template <class... Cases>
struct Overloads : Cases... {
    using Cases::operator()...;
};

}  // namespace

void Drawing::fill(Path path, Paint paint, FillRule rule) {
    // The box is computed before the path is moved away: braces evaluate from left to right. The
    // other recording methods rely on this too.
    add({path.bounds(), Fill{std::move(path), std::move(paint), rule}});
}

void Drawing::stroke(Path path, const Stroke& stroke) {
    // Half the width on each side also gives a level or upright line a box with area, without
    // which `add` would drop it.
    add({path.bounds().expanded(stroke.width / 2, stroke.width / 2), Line{std::move(path), stroke}});
}

void Drawing::drawBitmap(Bitmap bitmap, const Matrix& placement) {
    const Rect box{0, 0, double(bitmap.width()), double(bitmap.height())};
    add({placement.mapRect(box), PlacedBitmap{std::move(bitmap), placement}});
}

void Drawing::drawMesh(TexturedMesh mesh) {
    BoundingBox box;
    // Walks the indices, so vertices that no triangle uses do not widen the box.
    for (const int vertex : mesh.indices) {
        assert(vertex >= 0 && 2 * vertex + 1 < std::min(std::ssize(mesh.positions), std::ssize(mesh.uvs)));
        box.add(mesh.position(vertex));
    }
    add({box.rect(), std::move(mesh)});
}

void Drawing::drawArtwork(std::shared_ptr<const Artwork> artwork) {
    // `add` sees only the layout box, so ink beyond it has to be joined here, before the pointer
    // is moved.
    _inkBounds = _inkBounds.united(artwork->inkBounds());
    add({artwork->bounds(), std::move(artwork)});
}

void Drawing::add(Shape shape) {
    // A shape with an empty box is not recorded, so it is neither drawn nor hit.
    if (shape.bounds.empty()) return;
    _bounds = _bounds.united(shape.bounds);
    _inkBounds = _inkBounds.united(shape.bounds);
    _shapes.push_back(std::move(shape));
}

bool Drawing::contains(Point point) const {
    return std::ranges::any_of(_shapes, [point](const Shape& shape) {
        const Fill* fill = std::get_if<Fill>(&shape.content);
        // The box is checked first and spares most fills the costlier path test.
        return shape.bounds.contains(point) && (!fill || fill->path.contains(point, fill->rule));
    });
}

void Drawing::replay(Canvas& canvas) const {
    const Overloads draw{
        [&](const Fill& fill) { canvas.fill(fill.path, fill.paint, fill.rule); },
        [&](const Line& line) { canvas.stroke(line.path, line.stroke); },
        [&](const PlacedBitmap& placed) { canvas.drawBitmap(placed.bitmap, placed.placement); },
        [&](const TexturedMesh& mesh) { canvas.drawMesh(mesh); },
        [&](const std::shared_ptr<const Artwork>& artwork) { canvas.drawArtwork(*artwork); },
    };
    // `visit` needs a case for every alternative, so a new kind of shape does not compile until
    // `draw` handles it.
    for (const Shape& shape : _shapes) std::visit(draw, shape.content);
}

}  // namespace vizlume
