/*
 * Maps the host's finger positions from device pixels to the stage and sends them as events from
 * the layer hit up through its ancestors. Touches are kept by id from press to release, and
 * running drags hear of a move before the layers do. Routes hold weak handles, because listeners
 * may destroy layers on the way. Rendering uses the same mapping as the touches.
 */
#include "platform/Screen.h"

#include <algorithm>

#include "platform/Canvas.h"

namespace vizlume {
namespace {

template <class Event, class Argument>
void deliver(const std::vector<std::weak_ptr<Layer>>& route, Event Layer::*event, const Argument& argument) {
    for (const auto& stop : route) {
        // Looked up anew for each stop, so a layer that an earlier listener destroyed is passed
        // over.
        if (Layer* layer = stop.lock().get()) (layer->*event).emit(argument);
    }
}

}  // namespace

Screen::Screen(int pixelWidth, int pixelHeight) : _pixelWidth(pixelWidth), _pixelHeight(pixelHeight) {
    const double scale = std::min(double(pixelWidth) / kDesignWidth, double(pixelHeight) / kDesignHeight);
    // The side margin is cut to whole design units; 1e-6 makes up for rounding just below one. At
    // 1201 x 1920 the scale is 1 and the margin of 60.5 becomes 60.
    _toPixels = {scale, 0, 0, scale, std::floor((pixelWidth - kDesignWidth * scale) / 2 / scale + 1e-6) * scale, 0};
    _fromPixels = _toPixels.inverted().value();
}

Subscription Screen::drag(Layer& layer, const TouchEvent& grab, const Rect& limits) {
    // Keeping the distance between finger and layer stops the layer from jumping when the drag
    // starts.
    const Point offset = Point{layer.x(), layer.y()} - layer.parent()->fromStage(grab.position);
    return _dragged.connect([handle = layer.handle(), id = grab.id, offset, limits](const TouchEvent& touch) {
        Layer* dragged = handle.lock().get();
        if (touch.id != id || !dragged || !dragged->parent()) return;
        const Point wanted = dragged->parent()->fromStage(touch.position) + offset;
        dragged->setPosition(std::max(limits.x, std::min(wanted.x, limits.right())),
                             std::max(limits.y, std::min(wanted.y, limits.bottom())));
    });
}

void Screen::press(int touchId, Point pixel) {
    // An id that is still down ends first, so its begin and end stay paired.
    endTouch(touchId);
    const Point position = _fromPixels.map(pixel);
    const Route route = _inputMode == InputMode::TouchPoint ? routeAt(position) : Route();
    // `deliver` walks the local route, since a listener may end the touch and erase the stored
    // copy.
    _touches[touchId] = {position, route};
    deliver(route, &Layer::touchBegin, TouchEvent{touchId, position});
    if (_inputMode == InputMode::Gesture) {
        for (auto& [id, touch] : _touches) touch.mayTap = false;
    }
}

void Screen::move(int touchId, Point pixel) {
    const auto touch = _touches.find(touchId);
    if (touch == _touches.end()) return;
    const TouchEvent event{touchId, _fromPixels.map(pixel)};
    const Point before = std::exchange(touch->second.position, event.position);
    if (before == event.position) return;

    if (_inputMode == InputMode::TouchPoint && !touch->second.begunOn.empty()) {
        _dragged.emit(event);
        // The route is found after the drags have moved their layers, and from where the finger is
        // now, not where it began.
        deliver(routeAt(event.position), &Layer::touchMove, event);
    } else if (_inputMode == InputMode::Gesture && _touches.size() == 2) {
        for (auto& [id, each] : _touches) each.mayTap = false;
        const Point other = (touch == _touches.begin() ? *_touches.rbegin() : *_touches.begin()).second.position;
        // Fingers that go from 200 to 300 apart give 1.5, sent to the layers under their midpoint.
        // Fingers that meet give 0, infinity or NaN, which `isnormal` drops.
        const double factor = (event.position - other).length() / (before - other).length();
        if (std::isnormal(factor)) deliver(routeAt((event.position + other) / 2), &Layer::zoom, factor);
    }
}

void Screen::release(int touchId, Point pixel) {
    // The last stretch counts as a move, so drags are up to date before the end is reported.
    move(touchId, pixel);
    endTouch(touchId);
}

void Screen::cancelTouches() {
    while (!_touches.empty()) {
        _touches.begin()->second.mayTap = false;
        endTouch(_touches.begin()->first);
    }
}

void Screen::endTouch(int touchId) {
    // Taken out of the map before any listener runs, so a nested call cannot end the same touch
    // twice.
    const auto entry = _touches.extract(touchId);
    if (!entry || entry.mapped().begunOn.empty()) return;
    const Touch& touch = entry.mapped();
    const TouchEvent event{touchId, touch.position};
    Route route = routeAt(touch.position);
    deliver(route, &Layer::touchEnd, event);
    if (!touch.mayTap) return;

    // A tap needs its begin and end on the same layer. A finger that slides from one button to its
    // sibling taps only their common ancestors.
    std::erase_if(route, [&](const auto& end) {
        return std::ranges::none_of(touch.begunOn, [&](const auto& begin) { return begin.lock() == end.lock(); });
    });
    deliver(route, &Layer::tap, event);
}

void Screen::pinch(Point pixel, double factor) {
    deliver(routeAt(_fromPixels.map(pixel)), &Layer::zoom, factor);
}

Screen::Route Screen::routeAt(Point position) {
    Route route;
    // A mouse can be dragged out of the window, where no finger could go.
    const Rect glass{0, 0, double(_pixelWidth), double(_pixelHeight)};
    // Without a hit the route starts at the screen itself, so it is never empty; an empty
    // `begunOn` can therefore mean an unreported begin.
    Layer* hit = glass.expanded(1, 1).contains(_toPixels.map(position)) ? hitTest(position) : nullptr;
    for (Layer* layer = hit ? hit : this; layer; layer = layer->parent()) route.push_back(layer->handle());
    return route;
}

void Screen::render(Bitmap& target) {
    Canvas canvas(target);
    const double scale = double(target.width()) / _pixelWidth;
    canvas.state.transform = _toPixels.then(Matrix::scaling(scale, scale));
    renderInto(canvas);
    _needsRender = false;
}

}  // namespace vizlume
