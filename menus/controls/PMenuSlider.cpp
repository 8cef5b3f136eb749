/*
 * Lays items out in a row and moves that row by touch. A touch passes through beginTouch(),
 * moveTouch() and endTouch(); after it, flick() runs for one frame and glide() for as many as the
 * row needs to rest. _step holds the work of the current phase, so assigning it ends the phase
 * before. _position is the target that the row approaches, not where it stands.
 */
#include "menus/controls/PMenuSlider.h"

#include <algorithm>

#include "app/common/Global.h"
#include "app/common/Helpers.h"
#include "menus/controls/GroupFrame.h"
#include "platform/Numbers.h"

namespace vizlume {
namespace {

constexpr double kDeceleration = 0.1;  // the share of the remaining way that a frame covers
constexpr double kRestDistance = 15;
// Speeds are in units a frame.
constexpr double kSlowestFlick = 10;
constexpr double kFastestFlick = 50;
constexpr double kFlickFrames = 15;

/// The unit of how far the row may go beyond its ends.
int kickback() {
    return Global.stageWidth / 8;
}

}  // namespace

PMenuSlider::PMenuSlider(Host& host, const Settings& settings) : _host(host), _settings(settings), _row(add()) {
    // Catches the touches between the items.
    drawing().fill(Path::rect({0, 0, double(Global.stageWidth), double(settings.h)}), Color{0xFFFFFF, 0});
    if (settings.isSlide) touchBegin.listen([this](const TouchEvent& touch) { beginTouch(touch); });
}

double PMenuSlider::nextX() const {
    if (_row.children().empty()) return _settings.si;
    const Layer& last = *_row.children().back();
    return last.x() + last.width() + _settings.sw;
}

// On a stage 1000 wide, with the first item at 120 and a row width of 1500, this is -620.
double PMenuSlider::endX() const {
    return Global.stageWidth - _settings.si - _row.width();
}

void PMenuSlider::sortIconMenu() {
    const auto& items = _row.children();
    if (items.empty() || _row.width() >= Global.stageWidth) return;
    const double count = items.size();
    // Five items 100 wide on a stage of 1000 with si 80 get a gap of (1000 - 500 - 160) / 5 = 68.
    // They start at 80, 248, 416, 584 and 752. Dividing by the count, not by one less, leaves one
    // more gap free at the right.
    const int gap = toInt((Global.stageWidth - items.front()->width() * count - 2 * _settings.si) / count);
    double x = _settings.si;
    for (const auto& item : items) {
        item->setX(x);
        x += item->width() + gap;
    }
}

void PMenuSlider::surroundMenu(size_t sind, size_t eind, std::string_view str) {
    const auto& items = _row.children();
    if (sind >= eind || eind >= items.size()) return;
    // The shift makes room for the frame's left edge. Items after `eind` are not moved.
    for (size_t i = sind; i <= eind; ++i) items[i]->setX(items[i]->x() + GroupFrame::kIndent);

    const Layer& first = *items[sind];
    const Layer& last = *items[eind];
    _row.add<GroupFrame>(Rect{first.x() - _settings.sw / 2.0, _settings.sh / 2.0,
                              last.x() + last.width() - first.x() + _settings.sw, double(_settings.h - _settings.sh)},
                         str);
}

void PMenuSlider::clearAll() {
    _row.removeChildren();
    reset();
}

const PMenuSlider* PMenuSlider::holding(const Layer& item) {
    for (const Layer* layer = item.parent(); layer; layer = layer->parent()) {
        if (const auto* strip = dynamic_cast<const PMenuSlider*>(layer)) return strip;
    }
    return nullptr;
}

bool PMenuSlider::swallowsTapOn(const Layer& item) {
    const PMenuSlider* strip = holding(item);
    return strip && strip->_disableClickAtThisTime;
}

void PMenuSlider::beginTouch(const TouchEvent& touch) {
    // A touch that catches a moving row only stops it, so it must not count as a tap.
    _disableClickAtThisTime = std::exchange(_isMoving, false);
    _position = _row.x();
    _clickPoint = touch.position.x;
    _prePosX = toInt(_clickPoint);
    _releasePointArray.clear();
    _itr = 0;
    _step = _host.clock().frame.connect([this] { ++_itr; });

    Screen& screen = _host.screen();
    _touch.cancel();
    _touch += screen.touchMove.connect([this](const TouchEvent& move) { moveTouch(move.position.x); });
    _touchEnd = screen.touchEnd.connect([this, id = touch.id](const TouchEvent& end) {
        if (end.id == id) endTouch(end.position.x);
    });
    if (_row.width() > Global.stageWidth) {
        // With endX() at -620 and a stage of 1000, the finger can pull the row from -870 to 130.
        const double leftmost = endX() - 2 * kickback();
        const double rightmost = 2 * kickback() - _settings.si;
        _touch += screen.drag(_row, touch, {leftmost, 0, rightmost - leftmost, 0});
    }
}

void PMenuSlider::moveTouch(double fingerX) {
    // The reference moves only when the threshold is passed, so small steps in one direction add
    // up: on a stage of 1000, to more than 10 units.
    if (MyAbs::retNumber(fingerX - _prePosX) > Global.stageWidth / 100.0) {
        _prePosX = toInt(fingerX);
        _isMoving = _disableClickAtThisTime = true;
    }
    // The flick is measured over a third of the frame rate in moves, from the position before the first of them.
    if (_releasePointArray.size() > Global.normalFlameRate / 3) _releasePointArray.pop_front();
    _releasePointArray.push_back(fingerX);
}

void PMenuSlider::endTouch(double fingerX) {
    _position += fingerX - _clickPoint;
    _touch.cancel();
    _touchEnd.cancel();
    // Replacing the counter also freezes _itr, which flickSpeed() still needs.
    _step = _host.clock().frame.connect([this] { flick(); });
}

// The way is that of the latest moves, but the frames are those of the whole touch, so holding on
// before the release weakens a flick. 300 units in 10 frames give 30, and in 40 frames 7.5, which
// is too slow and gives 0.
double PMenuSlider::flickSpeed() const {
    const double way = _releasePointArray.empty() ? 0 : _releasePointArray.back() - _releasePointArray.front();
    if (way == 0) return 0;
    // No frame has passed, so there is nothing to divide by.
    if (_itr == 0) return std::copysign(kFastestFlick, way);
    const double speed = std::clamp(way / _itr, -kFastestFlick, kFastestFlick);
    return std::abs(speed) > kSlowestFlick ? speed : 0;
}

void PMenuSlider::flick() {
    // A speed of 30 carries the target 450 units on.
    _position += kFlickFrames * flickSpeed();
    keepTargetInRange();
    _step = _host.clock().frame.connect([this] { glide(); });
}

void PMenuSlider::glide() {
    keepTargetInRange();
    // From 200 units away the first steps are 20 and 18. The row rests after 25 frames, a little
    // short of its target.
    _row.setX(std::lerp(_row.x(), _position, kDeceleration));
    _isMoving = std::abs(_position - _row.x()) >= kRestDistance;
    if (!_isMoving) _step.cancel();
}

void PMenuSlider::keepTargetInRange() {
    const double end = endX();
    // With an end of -620 and a kickback of 125, a target of -900 becomes -745, while -800 stays.
    if (_position < end - 2 * kickback()) _position = end - kickback();
    _position = std::min(_position, 0.0);
}

}  // namespace vizlume
