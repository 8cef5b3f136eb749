#pragma once

#include "platform/Canvas.h"
#include "platform/Layer.h"

namespace vizlume {

/// Walks a display tree and draws it on a canvas. Plain layers draw straight through; one with a mask, a filter or a
/// cache goes by way of a bitmap no larger than what can show of it.
class Compositor {
public:
    explicit Compositor(Canvas& canvas) : _canvas(canvas) {}

    /// The canvas's state places the layer; the layer's own placement, alpha and visibility are the caller's business.
    void draw(const Layer& layer);

private:
    void drawContent(const Layer& layer);
    void drawCached(const Layer& layer);
    void drawAt(const Bitmap& pixels, double x, double y);

    /// Where the layer can leave ink, in its own coordinates.
    static Rect inkOf(const Layer& layer);
    /// The pixels of `area` with the layer's filter and mask applied.
    static Bitmap flatten(const Layer& layer, const Matrix& transform, const PixelRect& area);

    Canvas& _canvas;
};

}  // namespace vizlume
