/*
 * Keeps the display tree: ownership, placement, hit testing and the news of changes. A change in
 * content drops the layer's cache and climbs through `placementChanged` to the parents, dropping
 * theirs; a mere move leaves the layer's own cache alone. The climb stops at a hidden layer, since
 * nothing above it looks different. Drawing itself is left to `Compositor`.
 */
#include "platform/Layer.h"

#include <algorithm>
#include <cassert>

#include "platform/Canvas.h"
#include "platform/Compositor.h"
#include "platform/Numbers.h"

namespace vizlume {

Layer& Layer::adopt(std::unique_ptr<Layer> child) {
    child->_parent = this;
    contentChanged();
    return *_children.emplace_back(std::move(child));
}

std::unique_ptr<Layer> Layer::removeChild(Layer& child) {
    assert(child._parent == this);
    // The child must be in this list, as the iterator is used unchecked.
    const auto place = std::ranges::find(_children, &child, &std::unique_ptr<Layer>::get);
    std::unique_ptr<Layer> removed = std::move(*place);
    _children.erase(place);
    removed->_parent = nullptr;
    contentChanged();
    return removed;
}

void Layer::removeChildren() {
    while (!_children.empty()) removeChild(*_children.back());
}

Drawing& Layer::drawing() {
    contentChanged();
    return _drawing;
}

Matrix Layer::transform() const {
    Matrix matrix = Matrix::scaling(_scale.x, _scale.y);
    if (_rotation != 0) matrix = matrix.then(Matrix::rotation(toRadians(_rotation)));
    // Set last, so that scale and rotation do not act on the position.
    matrix.tx = _position.x;
    matrix.ty = _position.y;
    return matrix;
}

Matrix Layer::stageTransform() const {
    return _parent ? transform().then(_parent->stageTransform()) : transform();
}

Point Layer::fromStage(Point stagePoint) const {
    // A transform without an inverse, as at scale 0, leaves the point as it is.
    return stageTransform().inverted().value_or(Matrix{}).map(stagePoint);
}

Rect Layer::localBounds() const {
    Rect box = _drawing.bounds();
    for (const auto& child : _children) box = box.united(child->bounds());
    return box;
}

void Layer::setVisible(bool visible) {
    // Calls the parent directly, because `placementChanged` would stay silent for a layer that has
    // just been hidden.
    if (std::exchange(_visible, visible) != visible && _parent) _parent->contentChanged();
}

void Layer::setClip(const Rect& clip) {
    _clip = clip;
    contentChanged();
}

void Layer::setFilter(const Filter& filter) {
    _filter = filter;
    contentChanged();
}

void Layer::setCached(bool cached) {
    _cached = cached;
    contentChanged();
}

Layer& Layer::mask() {
    if (!_mask) {
        _mask = std::make_unique<Layer>();
        // Lets changes inside the mask reach this layer's cache.
        _mask->_parent = this;
        contentChanged();
    }
    return *_mask;
}

void Layer::renderInto(Canvas& canvas) const {
    Compositor(canvas).draw(*this);
}

Bitmap Layer::rasterised(const PixelRect& area) const {
    Bitmap bitmap(area.width, area.height);
    Canvas canvas(bitmap);
    // Brings the area's top left corner to pixel (0, 0).
    canvas.state.transform = Matrix::translation(-double(area.x), -double(area.y));
    renderInto(canvas);
    return bitmap;
}

Layer* Layer::hitTest(Point local) {
    if (!_visible || !_touchable || (_clip && !_clip->contains(local))) return nullptr;
    // Goes from front to back, and children come before the layer's own drawing, which lies behind
    // them. A child whose transform has no inverse is passed over.
    for (auto child = _children.rbegin(); child != _children.rend(); ++child) {
        const auto toChild = (*child)->transform().inverted();
        if (Layer* hit = toChild ? (*child)->hitTest(toChild->map(local)) : nullptr) return hit;
    }
    return _drawing.contains(local) ? this : nullptr;
}

void Layer::contentChanged() {
    _cache.reset();
    placementChanged();
}

void Layer::placementChanged() {
    if (_visible && _parent) _parent->contentChanged();
}

}  // namespace vizlume
