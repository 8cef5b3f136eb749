#pragma once

#include <deque>
#include <memory>
#include <string_view>

#include "platform/Host.h"

namespace vizlume {

/// The strip that carries a panel's items in one row. A row wider than the visible area follows the finger, is flicked
/// on, glides to rest and is pulled back from beyond its ends. The strip owns its items.
class PMenuSlider : public Layer {
public:
    struct Settings {
        int h = 190;   ///< the strip's height
        int sw = 70;   ///< the gap between items
        int sh = 30;   ///< the top of icon items
        int si = 120;  ///< the x of the first item
        bool isSlide = true;
    };

    PMenuSlider(Host& host, const Settings& settings);

    // Each appends an item after the last one, by the width that that one has now.

    template <class Item>
    Item& putIconMenu(std::unique_ptr<Item> item) {
        return put(std::move(item), nextX(), _settings.sh);
    }
    template <class Item>
    Item& putAccessoriesMenu(std::unique_ptr<Item> item) {
        return put(std::move(item), nextX(), kAccessoryTop);
    }
    /// A picker's whole list, as the only item.
    template <class Item>
    Item& putColorList(std::unique_ptr<Item> item) {
        return put(std::move(item), _settings.si, 0);
    }

    /// Spreads a row that is narrower than the visible area over it.
    void sortIconMenu();
    /// Sets items `sind` to `eind` apart in a frame with the caption `str`. Fewer than two items get no frame. The
    /// frame becomes the row's last item, so this comes after everything has been put.
    void surroundMenu(size_t sind, size_t eind, std::string_view str);
    void clearAll();
    /// Jumps back to the start. A glide that is under way goes on from there.
    void reset() { _row.setX(0); }

    /// The finger has let go, and the row has not come to rest yet.
    bool isGliding() const { return _step.active() && !_touchEnd.active(); }

    /// The strip that `item` stands in, at any depth, or null.
    static const PMenuSlider* holding(const Layer& item);
    /// The touch that has just ended on `item` dragged or stopped its strip, and so is no tap.
    static bool swallowsTapOn(const Layer& item);

private:
    static constexpr double kAccessoryTop = 10;

    template <class Item>
    Item& put(std::unique_ptr<Item> item, double x, double y) {
        item->setPosition(x, y);
        return _row.addChild(std::move(item));
    }
    double nextX() const;
    /// The row's x when its right end meets the right edge of the visible area.
    double endX() const;

    void beginTouch(const TouchEvent& touch);
    void moveTouch(double fingerX);
    void endTouch(double fingerX);
    double flickSpeed() const;
    void flick();
    void glide();
    void keepTargetInRange();

    Host& _host;
    Settings _settings;
    Layer& _row;

    double _position = 0;                   ///< where the row is heading
    double _clickPoint = 0;                 ///< the finger's x at the touch's begin
    int _prePosX = 0;                       ///< its x when it last passed the drag threshold
    std::deque<double> _releasePointArray;  ///< its latest positions, oldest first
    int _itr = 0;                           ///< frames since the touch began
    bool _isMoving = false;
    bool _disableClickAtThisTime = false;

    Subscriptions _touch;
    Subscription _touchEnd;
    Subscription _step;  ///< this frame's work: counting during a touch, then the flick, then the glide
};

}  // namespace vizlume
