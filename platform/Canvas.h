#pragma once

#include <memory>

#include "platform/Artwork.h"
#include "platform/Paint.h"
#include "platform/Path.h"
#include "platform/TexturedMesh.h"

namespace vizlume {

/// Draws at once into a bitmap, antialiased and smoothed. The bitmap must outlive the canvas, and a copy of it that is
/// made meanwhile would see later drawing too.
class Canvas {
public:
    struct State {
        Matrix transform;  ///< from the coordinates of the drawing calls to pixels
        PixelRect clip;
        double opacity = 1;
        /// Draws every shape opaque whatever its paint, as a hard mask needs it.
        bool coverageOnly = false;
    };

    explicit Canvas(Bitmap& target);
    ~Canvas();

    void fill(const Path& path, const Paint& paint, FillRule rule = FillRule::NonZero);
    void stroke(const Path& path, const Stroke& stroke);
    void drawBitmap(const Bitmap& bitmap, const Matrix& placement = {});
    void drawMesh(const TexturedMesh& mesh);
    void drawArtwork(const Artwork& artwork);

    State state;

private:
    struct Backend;

    /// Qt's painter, set to `state` and `placement`; null when nothing could show.
    QPainter* painter(const Matrix& placement = {});

    Bitmap& _target;
    std::unique_ptr<Backend> _backend;
};

}  // namespace vizlume
