#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Drawing.h"
#include "platform/Filters.h"
#include "platform/Signal.h"

namespace vizlume {

struct TouchEvent {
    int id = 0;
    Point position;  ///< in stage coordinates
};

/// A node of the display tree: its own drawing with its children over it. A layer owns its children and its mask; the
/// references that it hands out are good until they are removed.
class Layer {
public:
    Layer() = default;
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;
    virtual ~Layer() = default;

    // The tree. Children are listed back to front.

    template <class Child = Layer, class... Arguments>
    Child& add(Arguments&&... arguments) {
        return addChild(std::make_unique<Child>(std::forward<Arguments>(arguments)...));
    }
    template <class Child>
    Child& addChild(std::unique_ptr<Child> child) {
        return static_cast<Child&>(adopt(std::move(child)));
    }
    /// Hands the child over; dropping the result destroys it.
    std::unique_ptr<Layer> removeChild(Layer& child);
    void removeChildren();
    const std::vector<std::unique_ptr<Layer>>& children() const { return _children; }
    Layer* parent() const { return _parent; }

    /// Changing the drawing through this reference counts as done now: do not keep the reference.
    Drawing& drawing();
    const Drawing& drawing() const { return _drawing; }

    // Placement in the parent: scaled, then turned, then moved.

    double x() const { return _position.x; }
    double y() const { return _position.y; }
    void setX(double x) { setPosition(x, y()); }
    void setY(double y) { setPosition(x(), y); }
    void setPosition(double x, double y) { change(_position, {x, y}); }
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double x, double y) { change(_scale, {x, y}); }
    double rotation() const { return _rotation; }
    void setRotation(double degrees) { change(_rotation, degrees); }
    Matrix transform() const;
    Point toStage(Point local) const { return stageTransform().map(local); }
    Point fromStage(Point stagePoint) const;

    /// The box around the drawing and all children, hidden ones too, in the layer's own coordinates.
    Rect localBounds() const;
    /// The same box in the parent's coordinates.
    Rect bounds() const { return transform().mapRect(localBounds()); }
    Rect stageBounds() const { return stageTransform().mapRect(localBounds()); }
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }

    // The look.

    bool visible() const { return _visible; }
    void setVisible(bool visible);
    double alpha() const { return _alpha; }
    /// Above 1 shows as 1.
    void setAlpha(double alpha) { change(_alpha, alpha); }
    /// Cuts the layer to an upright rectangle in its own coordinates. Cheap, unlike a mask.
    void setClip(const Rect& clip);
    /// Its sizes are in the layer's own units.
    void setFilter(const Filter& filter);
    /// Keeps the layer as a bitmap, which moves by whole pixels and is redrawn when the content or the scale changes.
    void setCached(bool cached);

    /// The layer's mask, made empty on first use; it lies in the layer's coordinates. Where both the layer and its mask
    /// are cached the mask is soft: its alpha multiplies the layer's. Otherwise it is hard: it lets through the area
    /// that its shapes cover, whatever their paint. An empty mask lets nothing through.
    Layer& mask();

    /// Draws the layer with its own origin at the canvas's, whatever its own placement, alpha and visibility.
    void renderInto(Canvas& canvas) const;
    /// The pixels of `area`, in the layer's own coordinates at scale 1.
    Bitmap rasterised(const PixelRect& area) const;

    // Touches go to the frontmost shown layer whose drawing lies under the finger, even if it is transparent, and then
    // to each of its ancestors up to the screen.

    Signal<const TouchEvent&> touchBegin;
    Signal<const TouchEvent&> touchMove;
    Signal<const TouchEvent&> touchEnd;
    /// After `touchEnd`, from the innermost layer that holds both the touch's begin and its end.
    Signal<const TouchEvent&> tap;
    /// A pinch, with the factor by which the fingers have spread since the last time.
    Signal<double> zoom;

    /// Touches pass through an untouchable layer and its children.
    void setTouchable(bool touchable) { _touchable = touchable; }
    /// The layer that a touch at `local` goes to, or null.
    Layer* hitTest(Point local);

    /// Expires when the layer is destroyed.
    std::weak_ptr<Layer> handle() { return _self; }

    std::string name;

protected:
    /// Something in this layer looks different.
    virtual void contentChanged();

private:
    friend class Compositor;

    struct Cache {
        Matrix transform;
        PixelRect area;
        Bitmap pixels;
    };

    Layer& adopt(std::unique_ptr<Layer> child);
    Matrix stageTransform() const;
    void placementChanged();

    template <class Value>
    void change(Value& field, const Value& value) {
        if (std::exchange(field, value) != value) placementChanged();
    }

    std::shared_ptr<Layer> _self{this, [](Layer*) {}};
    Layer* _parent = nullptr;
    Drawing _drawing;
    std::vector<std::unique_ptr<Layer>> _children;
    std::unique_ptr<Layer> _mask;
    Point _position;
    Point _scale{1, 1};
    double _rotation = 0;
    double _alpha = 1;
    bool _visible = true;
    bool _touchable = true;
    bool _cached = false;
    std::optional<Rect> _clip;
    Filter _filter;
    mutable std::optional<Cache> _cache;
};

}  // namespace vizlume
