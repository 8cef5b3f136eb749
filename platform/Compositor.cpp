/*
 * Draws a layer and its children recursively, with the canvas's state carrying placement, clip and
 * opacity down the tree. `draw` picks the route: straight onto the canvas, through a bitmap kept
 * with the layer, or through one made for this occasion. Both bitmap routes meet in `flatten`,
 * which renders the content, then filters it, then masks it. The layer's opacity is applied only
 * when the finished bitmap is drawn, so overlapping children do not show through one another.
 */
#include "platform/Compositor.h"

#include <algorithm>

#include "platform/Numbers.h"

namespace vizlume {
namespace {

/// A layer that would need a larger cache is drawn afresh.
constexpr double kMaxCachedPixels = 4096.0 * 4096;

/// How far a filter carries ink.
double reachOf(const Filter& filter) {
    // One distance for all sides: a blur of 8 by 4 reaches 8 / 2 + 1 = 5, and a shadow with that
    // blur and an offset 3 long reaches 8.
    const auto reach = [](Blur blur) { return std::max(blur.x, blur.y) / 2 + 1; };
    if (const auto* blur = std::get_if<Blur>(&filter)) return reach(*blur);
    if (const auto* shadow = std::get_if<DropShadow>(&filter)) return reach(shadow->blur) + shadow->offset.length();
    return 0;
}

Bitmap filtered(const Bitmap& pixels, const Filter& filter, double scale) {
    const auto scaled = [scale](Blur blur) { return Blur{blur.x * scale, blur.y * scale}; };
    if (const auto* blur = std::get_if<Blur>(&filter)) return blurred(pixels, scaled(*blur));
    // `flatten` filters only when the reach is above zero, so what is no blur must be a shadow
    // here.
    const auto& shadow = std::get<DropShadow>(filter);
    return withShadow(pixels, {shadow.offset * scale, shadow.color, scaled(shadow.blur), shadow.strength});
}

/// Makes a bitmap of `area` and lets `draw` paint on it.
template <class Draw>
Bitmap paintArea(const PixelRect& area, const Matrix& transform, Draw draw) {
    Bitmap pixels(area.width, area.height);
    Canvas canvas(pixels);
    // The last shift brings the corner of `area` to pixel (0, 0).
    canvas.state.transform = transform.then(Matrix::translation(-area.x, -area.y));
    draw(canvas);
    return pixels;
}

}  // namespace

void Compositor::draw(const Layer& layer) {
    const Canvas::State& state = _canvas.state;
    // A hard mask wants bare shapes, so coverage mode passes over filters, masks and caches within
    // it.
    if (state.coverageOnly || !(layer._cached || layer._mask || reachOf(layer._filter) > 0)) return drawContent(layer);

    const PixelRect whole = state.transform.mapRect(inkOf(layer)).pixels();
    const PixelRect area = whole.intersected(state.clip);
    if (area.empty()) return;
    // The limit is held against the whole layer and not its visible part, because the cache stores
    // all of it: 5000 by 3000 pixels fit, 5000 by 4000 do not.
    if (layer._cached && double(whole.width) * whole.height <= kMaxCachedPixels) return drawCached(layer);
    drawAt(flatten(layer, state.transform, area), area.x, area.y);
}

void Compositor::drawContent(const Layer& layer) {
    Canvas::State& state = _canvas.state;
    // Each child is placed from this saved state, so siblings do not add up their transforms or
    // opacities. The clip, in contrast, stays narrowed for all children until the end.
    const Canvas::State outer = state;
    if (layer._clip) state.clip = state.clip.intersected(state.transform.mapRect(*layer._clip).pixels());
    layer._drawing.replay(_canvas);
    for (const auto& child : layer._children) {
        if (!child->_visible || !(child->_alpha > 0)) continue;
        state.transform = child->transform().then(outer.transform);
        state.opacity = outer.opacity * std::min(child->_alpha, 1.0);
        draw(*child);
    }
    state = outer;
}

void Compositor::drawCached(const Layer& layer) {
    const Matrix& placed = _canvas.state.transform;
    // The cache key leaves out the translation, so a layer that merely moves keeps its bitmap
    // while scaling or turning renders it anew. Only the transform is compared: changed content
    // shows once the cache has been dropped.
    const Matrix atOrigin{placed.a, placed.b, placed.c, placed.d};
    if (!layer._cache || layer._cache->transform != atOrigin) {
        const PixelRect area = atOrigin.mapRect(inkOf(layer)).pixels();
        layer._cache = Layer::Cache{atOrigin, area, flatten(layer, atOrigin, area)};
    }
    const Layer::Cache& cache = *layer._cache;
    // Whole pixels spare the bitmap a resampling: with tx = 10.4 and an area starting at -3 it
    // lands at 7.
    drawAt(cache.pixels, std::round(placed.tx) + cache.area.x, std::round(placed.ty) + cache.area.y);
}

void Compositor::drawAt(const Bitmap& pixels, double x, double y) {
    const Matrix transform = std::exchange(_canvas.state.transform, Matrix::translation(x, y));
    _canvas.drawBitmap(pixels);
    _canvas.state.transform = transform;
}

Rect Compositor::inkOf(const Layer& layer) {
    const auto placedInk = [](const Layer& child) { return child.transform().mapRect(inkOf(child)); };
    Rect ink = layer._drawing.inkBounds();
    for (const auto& child : layer._children) {
        if (child->_visible) ink = ink.united(placedInk(*child));
    }
    // Returns before the expansion, which would make a box out of nothing.
    if (ink.empty()) return {};
    ink = ink.expanded(reachOf(layer._filter), reachOf(layer._filter));
    return layer._mask ? ink.intersected(placedInk(*layer._mask)) : ink;
}

Bitmap Compositor::flatten(const Layer& layer, const Matrix& transform, const PixelRect& area) {
    // A filter also needs what lies just outside the area.
    const int margin = std::min(toInt(std::ceil(reachOf(layer._filter) * transform.scale())), Bitmap::kMaxSide);
    // A reach of 5 at scale 2 gives a margin of 10, so an area of 100 by 50 is rendered as 120 by
    // 70 and cropped back after filtering.
    const PixelRect padded{area.x - margin, area.y - margin, area.width + 2 * margin, area.height + 2 * margin};
    // `drawContent` and not `draw`, which would see the same filter, mask or cache again and never
    // come to an end.
    Bitmap pixels = paintArea(padded, transform, [&](Canvas& canvas) { Compositor(canvas).drawContent(layer); });
    if (margin > 0) {
        pixels = filtered(pixels, layer._filter, transform.scale()).cropped({margin, margin, area.width, area.height});
    }
    if (!layer._mask) return pixels;

    const Layer& mask = *layer._mask;
    // The mask is placed in the layer's coordinates, like a child.
    return masked(std::move(pixels), paintArea(area, mask.transform().then(transform), [&](Canvas& canvas) {
                      // Only when layer and mask are both cached does the mask keep its own
                      // transparency; otherwise each of its shapes counts as opaque.
                      canvas.state.coverageOnly = !(layer._cached && mask._cached);
                      Compositor(canvas).draw(mask);
                  }));
}

}  // namespace vizlume
