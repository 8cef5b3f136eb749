#pragma once

#include <functional>
#include <map>

#include "menus/PMenuBottomBack.h"
#include "menus/PanelName.h"

namespace vizlume {

/// Owns the bottom panels and the back bar, and alone shows, hides and moves them. At most one panel is shown and at
/// most one moves: a transition that starts during another takes over from it, so the last one always arrives.
class PanelDeck : public Layer {
public:
    /// Tells where the back bar leads from a panel other than the base menu.
    using ParentOf = std::function<PanelName(PanelName)>;

    /// Starts with no panel; the base menu is shown as soon as it is put.
    PanelDeck(ED& ed, ParentOf parentOf);

    /// The lowest `overlap` units of the panel lie behind the back bar.
    void put(PanelName which, std::unique_ptr<BottomPanel> panel, int overlap);
    BottomPanel& panel(PanelName which) const { return *_slots.at(which).panel; }
    /// From the start of a panel's way up to the end of its way down. None while the menus are folded away.
    std::optional<PanelName> shownPanel() const { return _shown; }

    /// Slides the shown panel down and then `which` up, calling `beforeRising` in between. Does nothing while a
    /// transition that the back bar started is under way.
    void open(PanelName which, std::function<void()> beforeRising = {});
    /// The same, whatever the back bar is doing.
    void slideTo(PanelName which, std::function<void()> beforeRising = {});

private:
    struct Slot {
        BottomPanel* panel;
        int restY;
    };

    void stepBack();
    void lower(std::function<void()> done);
    void raise(PanelName which);
    void move(double toY, std::function<void()> done);

    Clock& _clock;
    ParentOf _parentOf;
    Layer& _panels;
    PMenuBottomBack& _backBar;
    std::map<PanelName, Slot> _slots;
    std::optional<PanelName> _shown;
    bool _lock = false;
    Subscription _movement;
};

}  // namespace vizlume
