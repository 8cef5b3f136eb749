/*
 * Turns drawing calls into fills and image draws by a QPainter that works on the target bitmap.
 * Nearly every call first asks `painter()` for that painter, which is opened on first need and set
 * afresh from `state` each time, so callers may change `state` between calls. Meshes are the
 * exception: outside coverage mode they are rasterised straight into the target. With
 * `coverageOnly` set, each shape is reduced to opaque black over its area.
 */
#include "platform/Canvas.h"

#include <algorithm>

#include <QPainter>

#include "platform/Numbers.h"
#include "platform/qt/Conversions.h"

namespace vizlume {
namespace {

/// Below this scale bilinear sampling skips pixels, and thin lines break up.
constexpr double kSmallestDirectScale = 0.7;

QBrush brushOf(Color color) {
    return toQt(color);
}

// The ramp is defined from -1 to 1 and stretched into place by the frame. With a width of 200, no
// rotation and a centre at x = 50, it runs from -50 to 150.
QBrush brushOf(const Gradient& gradient) {
    const Matrix frame = Matrix::scaling(gradient.width / 2, gradient.height / 2)
                             .then(Matrix::rotation(gradient.angle))
                             .then(Matrix::translation(gradient.centre.x, gradient.centre.y));
    // In a frame without area every point lies beyond the last stop.
    if (!frame.inverted()) return toQt(gradient.stops.back().color);

    QGradient ramp = gradient.kind == Gradient::Kind::Linear ? QGradient(QLinearGradient(-1, 0, 1, 0))
                                                             : QGradient(QRadialGradient(0, 0, 1));
    for (const Gradient::Stop& stop : gradient.stops) ramp.setColorAt(stop.position / 255, toQt(stop.color));
    QBrush brush(ramp);
    brush.setTransform(toQt(frame));
    return brush;
}

// A texture brush repeats its image in all directions; `fill` clips to the bitmap's box so that it
// shows once.
QBrush brushOf(const BitmapPaint& paint) {
    QBrush brush(viewOf(paint.bitmap));
    brush.setTransform(QTransform::fromTranslate(paint.origin.x, paint.origin.y));
    return brush;
}

Rect rectOf(const Bitmap& bitmap, Point origin = {}) {
    return {origin.x, origin.y, double(bitmap.width()), double(bitmap.height())};
}

/// The triangles all wound one way, so that the non-zero rule fills their union without seams.
Path outlineOf(const TexturedMesh& mesh) {
    Path path;
    // Counting up to `i + 2` ignores an incomplete last triple and copes with an empty list, where
    // a subtraction from the unsigned size would wrap.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Point a = mesh.position(mesh.indices[i]);
        Point b = mesh.position(mesh.indices[i + 1]);
        Point c = mesh.position(mesh.indices[i + 2]);
        // Twice the signed area. For a (0,0), b (0,1), c (1,0) it is -1, so b and c change places.
        // `isnormal` then drops triangles whose area is zero, infinite or not a number.
        const double area = (b - a).x * (c - a).y - (b - a).y * (c - a).x;
        if (area < 0) std::swap(b, c);
        if (std::isnormal(area)) path.moveTo(a).lineTo(b).lineTo(c).close();
    }
    return path;
}

QPainterPath inkOf(const Path& line, double width) {
    return QPainterPathStroker(QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin))
        .createStroke(toQt(line));
}

/// In device pixels. The frame is stretched by a fraction of a pixel, so that its outer edges lie between pixels.
QPainterPath hintedInkOf(const Path& frame, double width, const Matrix& toPixels) {
    // Example: a frame from 0 to 10, 1 wide, at scale 1.5. Its outer edges fall on -0.75 and 15.75
    // and round to -1 and 16, the line becomes 2 pixels wide, and its centre is fitted to run from
    // 0 to 15. The divisions below need a box with both width and height; `stroke` checks that.
    const Rect box = frame.bounds();
    const Rect outer = toPixels.mapRect(box.expanded(width / 2, width / 2));
    const double pixels = std::max(1.0, std::round(width * toPixels.scale()));
    const Point corner{std::round(outer.x), std::round(outer.y)};
    const Matrix fitted = Matrix::translation(-box.x, -box.y)
                              .then(Matrix::scaling((std::round(outer.right()) - corner.x - pixels) / box.width,
                                                    (std::round(outer.bottom()) - corner.y - pixels) / box.height))
                              .then(Matrix::translation(corner.x + pixels / 2, corner.y + pixels / 2));
    return QPainterPathStroker(QPen(Qt::black, pixels, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin))
        .createStroke(toQt(fitted).map(toQt(frame)));
}

}  // namespace

// The image must be declared before the painter: the painter is built on it, and members are
// destroyed in reverse order, so painting ends while the image still exists.
struct Canvas::Backend {
    explicit Backend(Bitmap& target) : image(mutableViewOf(target)), painter(&image) {
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    }

    QImage image;
    QPainter painter;
};

Canvas::Canvas(Bitmap& target) : state{.clip = target.rect()}, _target(target) {}

Canvas::~Canvas() = default;

// Sets everything that a call may have left changed, such as the clip narrowed by `fill` or the
// transform reset by `stroke`. The clip is in pixels, so it has to be set while the transform is
// the identity; `placement` and `state.transform` come after it.
QPainter* Canvas::painter(const Matrix& placement) {
    const Matrix transform = placement.then(state.transform);
    if (state.clip.intersected(_target.rect()).empty() || !transform.inverted()) return nullptr;
    if (!_backend) _backend = std::make_unique<Backend>(_target);
    QPainter& painter = _backend->painter;
    painter.resetTransform();
    painter.setClipRect(toQt(state.clip));
    painter.setTransform(toQt(transform));
    painter.setOpacity(state.coverageOnly ? 1 : state.opacity);
    return &painter;
}

void Canvas::fill(const Path& path, const Paint& paint, FillRule rule) {
    const Color* color = std::get_if<Color>(&paint);
    // An invisible colour still counts as a shape in coverage mode.
    if (color && color->alpha <= 0 && !state.coverageOnly) return;
    QPainter* out = painter();
    if (!out) return;
    if (state.coverageOnly) return out->fillPath(toQt(path, rule), Qt::black);

    if (const auto* bitmap = std::get_if<BitmapPaint>(&paint)) {
        // The painter's transform is already set here, so the box is taken in drawing coordinates
        // and turns and scales with the path. Intersecting keeps the clip of `state` in force.
        out->setClipRect(toQt(rectOf(bitmap->bitmap, bitmap->origin)), Qt::IntersectClip);
    }
    const QBrush brush = std::visit([](const auto& each) { return brushOf(each); }, paint);
    // Backdrops cover the screen on every frame, and Qt fills a rectangle much faster than a path.
    const Rect box = path.bounds();
    // The shortcut needs the very points of a rectangle and a box within 100000 units of the
    // origin on each side; anything else is filled as a path.
    if (path.points() == Path::rect(box).points() && box == box.intersected({-1e5, -1e5, 2e5, 2e5})) {
        return out->fillRect(toQt(box), brush);
    }
    out->fillPath(toQt(path, rule), brush);
}

void Canvas::stroke(const Path& path, const Stroke& stroke) {
    QPainter* out = painter();
    // Written as a negation so that a width that is not a number is turned away too.
    if (!out || !(stroke.width > 0)) return;
    // A path without area, such as a level line, gets plain ink, as `hintedInkOf` divides by the
    // sides of its box. Hinted ink is already in pixels, hence the reset transform.
    const bool hinted = stroke.hinted && !path.bounds().empty();
    if (hinted) out->resetTransform();
    out->fillPath(hinted ? hintedInkOf(path, stroke.width, state.transform) : inkOf(path, stroke.width),
                  toQt(state.coverageOnly ? Color{} : stroke.color));
}

void Canvas::drawBitmap(const Bitmap& bitmap, const Matrix& placement) {
    const Matrix transform = placement.then(state.transform);
    const Rect covered = transform.mapRect(rectOf(bitmap));
    // Tested before anything else, so that a bitmap out of sight is never resampled.
    if (covered.pixels().intersected(state.clip).empty()) return;
    QPainter* out = painter(placement);
    if (!out) return;
    if (state.coverageOnly) return out->fillRect(toQt(rectOf(bitmap)), Qt::black);

    // The longer of the two transformed unit axes decides: a bitmap shrunk to 0.5 across but 0.9
    // down is still drawn directly.
    const double scale = std::max(std::hypot(transform.a, transform.b), std::hypot(transform.c, transform.d));
    if (scale >= kSmallestDirectScale) return out->drawImage(QPointF(), viewOf(bitmap));
    // At scale 0.5 a side of 101 becomes 51. A side never falls below 1, as a bitmap without width
    // or height would be empty.
    const auto reduced = [scale](int side) { return std::max(1, toInt(side * scale + 0.5)); };
    const Bitmap smaller = bitmap.resized(reduced(bitmap.width()), reduced(bitmap.height()));
    // The reduced copy is stretched over the original's box, and the painter's transform shrinks
    // that again, so that about one pixel of the copy meets one of the target.
    out->drawImage(toQt(rectOf(bitmap)), viewOf(smaller));
}

void Canvas::drawMesh(const TexturedMesh& mesh) {
    // Filling the union in one go keeps antialiased edges between neighbouring triangles from
    // showing in a mask.
    if (state.coverageOnly) return fill(outlineOf(mesh), Color{});
    rasterise(_target, state.clip, mesh, state.transform, state.opacity);
}

void Canvas::drawArtwork(const Artwork& artwork) {
    if (QPainter* out = painter()) artwork.paint(*out);
}

}  // namespace vizlume
