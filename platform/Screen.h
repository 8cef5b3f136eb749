#pragma once

#include <map>

#include "platform/Layer.h"

namespace vizlume {

/// The root of the display tree, owned by the host. Its coordinates are the stage's: the design area is shown whole,
/// scaled uniformly, centred across and aligned to the top. Every touch reaches its signals last.
class Screen : public Layer {
public:
    static constexpr int kDesignWidth = 1080;
    static constexpr int kDesignHeight = 1920;

    /// In gesture input two fingers make a pinch, and no touch is reported but for the end of those already begun.
    enum class InputMode { TouchPoint, Gesture };

    /// The resolution in device pixels.
    Screen(int pixelWidth, int pixelHeight);

    int pixelWidth() const { return _pixelWidth; }
    int pixelHeight() const { return _pixelHeight; }
    /// From stage coordinates to device pixels.
    const Matrix& toPixels() const { return _toPixels; }

    void setInputMode(InputMode mode) { _inputMode = mode; }

    /// While the subscription lasts, `layer` follows the finger of `grab`, its position kept within `limits`, which may
    /// have no width or no height. The layer has moved by the time the screen reports a move or the touch's end.
    Subscription drag(Layer& layer, const TouchEvent& grab, const Rect& limits);

    // For the host. Positions are in device pixels.

    void press(int touchId, Point pixel);
    void move(int touchId, Point pixel);
    void release(int touchId, Point pixel);
    /// Ends every touch where it is, without a tap.
    void cancelTouches();
    /// A pinch without fingers, such as the mouse wheel's.
    void pinch(Point pixel, double factor);

    /// Something has changed since the last `render`.
    bool needsRender() const { return _needsRender; }
    /// Draws the whole screen, scaled to the width of `target`.
    void render(Bitmap& target);

private:
    /// A layer and its ancestors, innermost first. Listeners may destroy any of them while an event travels.
    using Route = std::vector<std::weak_ptr<Layer>>;

    struct Touch {
        Point position;
        Route begunOn;  ///< empty when the begin was not reported
        bool mayTap = true;
    };

    void contentChanged() override { _needsRender = true; }
    Route routeAt(Point position);
    void endTouch(int touchId);

    int _pixelWidth;
    int _pixelHeight;
    Matrix _toPixels;
    Matrix _fromPixels;
    InputMode _inputMode = InputMode::TouchPoint;
    std::map<int, Touch> _touches;
    Signal<const TouchEvent&> _dragged;
    bool _needsRender = true;
};

}  // namespace vizlume
