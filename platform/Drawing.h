#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "platform/Artwork.h"
#include "platform/Paint.h"
#include "platform/Path.h"
#include "platform/TexturedMesh.h"

namespace vizlume {

class Canvas;

/// A recorded list of shapes, back to front. It owns what it is given.
class Drawing {
public:
    void clear() { *this = {}; }
    void fill(Path path, Paint paint, FillRule rule = FillRule::NonZero);
    void stroke(Path path, const Stroke& stroke);
    void drawBitmap(Bitmap bitmap, const Matrix& placement = {});
    void drawMesh(TexturedMesh mesh);
    void drawArtwork(std::shared_ptr<const Artwork> artwork);

    bool empty() const { return _shapes.empty(); }
    /// Transparent shapes count, as they do for `contains`.
    const Rect& bounds() const { return _bounds; }
    const Rect& inkBounds() const { return _inkBounds; }
    /// Fills count by their area; every other shape by its box.
    bool contains(Point point) const;

    void replay(Canvas& canvas) const;

private:
    struct Fill {
        Path path;
        Paint paint;
        FillRule rule;
    };
    struct Line {
        Path path;
        Stroke stroke;
    };
    struct PlacedBitmap {
        Bitmap bitmap;
        Matrix placement;
    };
    struct Shape {
        Rect bounds;
        std::variant<Fill, Line, PlacedBitmap, TexturedMesh, std::shared_ptr<const Artwork>> content;
    };

    void add(Shape shape);

    std::vector<Shape> _shapes;
    Rect _bounds;
    Rect _inkBounds;
};

}  // namespace vizlume
