/*
 * Runs each change of panel as a `lower` that ends by hiding the old panel, then a `raise` of the
 * new one, chained by callbacks at the end of each movement. `_shown` names the panel in view or
 * in motion, and `_lock` is held from a tap on the back bar until a rise or a fold has ended.
 */
#include "menus/PanelDeck.h"

namespace vizlume {
namespace {

constexpr double kMovementTime = 300;
constexpr PanelName kBaseMenu = PanelName::PMenuBottom;

}  // namespace

PanelDeck::PanelDeck(ED& ed, ParentOf parentOf)
    : _clock(ed.clock()), _parentOf(std::move(parentOf)), _panels(add()), _backBar(add<PMenuBottomBack>(ed)) {
    _backBar.setY(Global.stageHeight - Global.statusBarHeight - _backBar.frameHeight());
    _backBar.tap.listen([this](const TouchEvent&) { stepBack(); });
}

void PanelDeck::put(PanelName which, std::unique_ptr<BottomPanel> panel, int overlap) {
    // With the bar at 800, a panel 200 high and an overlap of 5, the panel rests at 605.
    const int restY = toInt(_backBar.y()) - panel->frameHeight() + overlap;
    // So a panel does not slide the first time: it appears in its place.
    panel->setY(restY);
    panel->setVisible(which == kBaseMenu);
    if (panel->visible()) _shown = which;
    _slots[which] = {&_panels.addChild(std::move(panel)), restY};
}

void PanelDeck::open(PanelName which, std::function<void()> beforeRising) {
    if (!_lock) slideTo(which, std::move(beforeRising));
}

void PanelDeck::slideTo(PanelName which, std::function<void()> beforeRising) {
    const auto rise = [=, this] {
        if (beforeRising) beforeRising();
        raise(which);
    };
    // If `which` is already shown, even on its way down, it is not lowered first but rises from
    // where it is.
    if (_shown && _shown != which) return lower(rise);
    rise();
}

void PanelDeck::stepBack() {
    // Further taps are dropped until the transition ends. Each path below must therefore end in a
    // movement that clears the lock.
    if (std::exchange(_lock, true)) return;
    if (!_backBar.isArrowDown()) return raise(kBaseMenu);
    if (_shown != kBaseMenu) return slideTo(_parentOf(*_shown));
    _backBar.inverseArrow(false);
    lower([this] { _lock = false; });
}

void PanelDeck::lower(std::function<void()> done) {
    // `_shown` is emptied before `done` runs, because `done` may raise the next panel and set it
    // again.
    move(Global.stageHeight, [=, this] {
        panel(*std::exchange(_shown, std::nullopt)).setVisible(false);
        done();
    });
}

void PanelDeck::raise(PanelName which) {
    _shown = which;
    panel(which).setVisible(true);
    _backBar.inverseArrow(true);
    move(_slots.at(which).restY, [this] { _lock = false; });
}

void PanelDeck::move(double toY, std::function<void()> done) {
    Layer& moving = panel(*_shown);
    // Starting from the current position keeps a panel from jumping when a new movement takes over
    // halfway.
    _movement = _clock.tween(
        moving.y(), toY, kMovementTime, easeOutExpo, [&moving](double y) { moving.setY(y); }, std::move(done));
}

}  // namespace vizlume
