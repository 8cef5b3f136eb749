/*
 * Plays a random user through the driver. One call of act() decides what the picker and the camera
 * would give, runs one action drawn by weight, and waits a moment. Taps go first to buttons not
 * tried yet, which are looked up afresh among the layers shown; other actions drag, pinch, hold a
 * second finger, pause the app or upset the network. Fingers and network trouble carry over from
 * one action to the next, until rest() clears them and gives the app time to come to a standstill.
 */
#include "tests/sturdy/Monkey.h"

#include <algorithm>

#include "app/common/Global.h"
#include "menus/DimmedScreen.h"
#include "menus/controls/ButtonEnbos.h"
#include "menus/controls/ButtonFlat.h"
#include "menus/controls/GageControl.h"
#include "menus/controls/IconControl.h"
#include "menus/controls/PMenuSlider.h"
#include "menus/controls/Tile.h"
#include "tools/drive/Gestures.h"
#include "tools/drive/ShownLayers.h"

namespace vizlume {
namespace {

// The driver's gestures use finger 0.
constexpr int kHeldFinger = 1;
// Differs from the held finger, which may still be down when a pinch begins.
constexpr int kPinchFinger = 2;

// In milliseconds.
constexpr int kSlideTime = 610;  ///< one panel down and the next one up
constexpr int kSlowestPick = 7000;
constexpr int kSlowestAnswer = 1500;

// Also true for classes derived from the kinds named, and false for a null layer, such as a
// missing parent.
template <class... Kinds>
bool isOneOf(const Layer* layer) {
    return (dynamic_cast<const Kinds*>(layer) || ...);
}

bool isTopReset(const Layer* control) {
    const auto* icon = dynamic_cast<const IconControl*>(control);
    // Compares which text the label refers to, not its wording, so it works in any language.
    return icon && icon->label() == &LangTexts::strIconMenuTopReset;
}

bool isBarReset(const Layer* control) {
    return isOneOf<ButtonFlat>(control) && isOneOf<GageControl>(control->parent());
}

}  // namespace

Monkey::Monkey(Driver& driver, Dice& dice, std::string photo)
    : _driver(driver), _host(driver.host()), _dice(dice), _photo(std::move(photo)), _soundServer(_host.http().server) {
    // Wraps the server that was set before, which the initialiser has kept. The failure rate is
    // read at each request, so a change takes effect at once.
    _host.http().server = [this](const HttpRequest& request) {
        return _dice.chance(_failureRate) ? Failure{"no network"} : _soundServer(request);
    };
}

void Monkey::rest() {
    _host.screen().cancelTouches();
    _heldFinger.reset();
    _failureRate = 0;
    _host.http().latency = 0;
    // In the background no frames are worked.
    _host.deactivated.emit();
    // Long enough for a pick, its answer and a slide one after another: 7000 + 1500 + 610 = 9110
    // ms.
    _driver.wait(kSlowestPick + kSlowestAnswer + kSlideTime);
    _host.activated.emit();
}

void Monkey::act() {
    struct Action {
        int weight;
        void (Monkey::*run)();
    };
    constexpr Action kActions[] = {
        {38, &Monkey::tapControl}, {20, &Monkey::tapBackBar},    {6, &Monkey::tapAnywhere},
        {12, &Monkey::dragThumb},  {6, &Monkey::dragAnywhere},   {8, &Monkey::holdOrLiftFinger},
        {3, &Monkey::pinch},       {1, &Monkey::pauseAndResume}, {2, &Monkey::changeNetwork},
        {1, &Monkey::waitLong},    {3, &Monkey::render},
    };  // in percent
    // Done before each action, because the tap that follows may open either source.
    prepare(_host.picker());
    prepare(_host.camera());
    int roll = _dice.below(100);
    // Takes the weights off the roll until it falls below 0: a roll of 40 leaves 2 after
    // tapControl and -18 after tapBackBar, which is run. The weights must add up to 100, or a high
    // roll would find no action.
    const Action* action =
        std::ranges::find_if(kActions, [&](const Action& each) { return (roll -= each.weight) < 0; });
    (this->*action->run)();
    // Short waits let the next action fall into a running slide; 650 is just longer than one.
    _driver.wait(_dice.oneOf({0, 0, 0, 20, 60, 150, 650}));
}

void Monkey::tapControl() {
    if (!tryNewButton()) static_cast<void>(tapOn(_driver, *_dice.oneOf(controls())));  // It may be covered.
}

// Returns true if a new button was in sight, even if it was gone after the wait or the tap missed
// it, so callers do nothing more in that turn.
bool Monkey::tryNewButton() {
    const auto untried = [this] {
        std::vector<Layer*> buttons = controls();
        std::erase_if(buttons, [this](Layer* control) {
            // Tiles and the reset buttons of the bars do not count as new; tapControl() can still
            // reach them by chance.
            return isOneOf<Tile>(control) || isBarReset(control) || _tried.contains(control->handle());
        });
        return buttons;
    };
    if (untried().empty()) return false;
    _driver.wait(kSlideTime);
    // Looked up again, as layers found before the wait may no longer exist.
    if (const std::vector<Layer*> buttons = untried(); !buttons.empty()) {
        // The tap may destroy the button, so it is remembered by its handle and not by a plain
        // pointer. The lock keeps it alive during the tap.
        const std::weak_ptr<Layer> button = _dice.oneOf(buttons)->handle();
        // A button that the tap did not reach stays untried and gets another turn.
        if (tapOn(_driver, *button.lock())) _tried.insert(button);
    }
    return true;
}

void Monkey::tapBackBar() {
    if (tryNewButton()) return;
    static_cast<void>(tapBack(_driver));  // It may be covered.
}

void Monkey::tapAnywhere() {
    const Point at = anywhere();
    for (int taps = _dice.oneOf({1, 2}); taps > 0; --taps) _host.tap(at);
}

void Monkey::dragThumb() {
    const auto bars = shownLayers<GageControl>(_host.screen());
    // With no bar on the screen the turn goes to a control instead.
    if (bars.empty()) return tapControl();
    const Point thumb = _dice.oneOf(bars)->thumbPoint();
    drag(thumb, anywhere());
}

void Monkey::dragAnywhere() {
    const auto strips = shownLayers<PMenuSlider>(_host.screen());
    Point from = anywhere();
    // Half of the drags start at the height of a strip, since few random points would hit one.
    if (!strips.empty() && _dice.chance(0.5)) from.y = _dice.oneOf(strips)->stageBounds().centre().y;
    drag(from, anywhere());
}

/// The finger stays down while other things are done.
void Monkey::holdOrLiftFinger() {
    // Reads and clears the held finger in one step: if one was down it is lifted, here or
    // elsewhere, and otherwise a new one goes down below.
    if (const std::optional<Point> held = std::exchange(_heldFinger, std::nullopt)) {
        return _host.release(_dice.chance(0.5) ? *held : anywhere(), kHeldFinger);
    }
    // Starts with a random point, so there is a place to press even without controls or bars.
    std::vector<Point> places{anywhere()};
    for (const Layer* control : controls()) places.push_back(control->stageBounds().centre());
    for (const GageControl* bar : shownLayers<GageControl>(_host.screen())) places.push_back(bar->thumbPoint());
    _heldFinger = _dice.oneOf(places);
    _host.press(*_heldFinger, kHeldFinger);
}

void Monkey::pinch() {
    const Point still = anywhere();
    // Three in ten are sent to the screen as a finished gesture, with its centre in pixels; the
    // others are made of two fingers, one still and one dragged.
    if (_dice.chance(0.3)) return _host.screen().pinch(_host.screen().toPixels().map(still), _dice.between(0.1, 5));
    _host.press(still, kPinchFinger);
    const Point from = anywhere();
    // One in ten ends on the still finger, which brings the distance between the two down to 0.
    drag(from, _dice.chance(0.1) ? still : anywhere());
    _host.release(still, kPinchFinger);
}

void Monkey::pauseAndResume() {
    // In the other half the app is paused with the touches still down.
    if (_dice.chance(0.5)) _host.screen().cancelTouches();
    _host.deactivated.emit();
    _host.advance(_dice.oneOf({0, 200, 5'000, 200'000}));
    _host.activated.emit();
}

// The setting lasts until the next change or rest(), so requests of later actions meet it too.
void Monkey::changeNetwork() {
    _host.http().latency = _dice.oneOf({0, 50, 400, kSlowestAnswer});
    _failureRate = _dice.oneOf({0.0, 0.0, 0.3});
}

void Monkey::waitLong() {
    _driver.wait(_dice.between(1000, 3000));
}

void Monkey::render() {
    _host.screenshot();
}

void Monkey::drag(Point from, Point to) {
    _host.press(from);
    const int steps = _dice.oneOf({1, 3, 6});
    for (int step = 1; step <= steps; ++step) {
        // The last step lands on the target itself, so the release adds no further way.
        _host.move(from + (to - from) * step / steps);
        _driver.wait(_dice.oneOf({0, 16, 80}));
    }
    _host.release(to);
}

/// Decides what the source gives if it is opened now.
void Monkey::prepare(ScriptedPictureSource& source) {
    using Pick = std::optional<Result<std::string>>;
    // In three of ten draws the source gives no result, a failure or bytes that are no picture, in
    // equal shares.
    source.next =
        _dice.chance(0.7) ? Pick(_photo) : _dice.oneOf<Pick>({{}, Failure{"gone"}, std::string("no picture")});
    source.loadingTime = _dice.oneOf({0, 0, 0, 500, 2000, kSlowestPick});
}

std::vector<Layer*> Monkey::controls() {
    // While dimmed screens are up, only the last of them is searched, so controls beneath it are
    // not offered.
    const auto covers = shownLayers<DimmedScreen>(_host.screen());
    std::vector<Layer*> found =
        shownLayers<Layer>(covers.empty() ? static_cast<Layer&>(_host.screen()) : *covers.back());
    // Reset is always at hand, and would leave little on the face.
    const bool mayReset = _dice.chance(0.05);
    std::erase_if(found, [&](const Layer* layer) {
        if (isTopReset(layer)) return !mayReset;
        // Kept whatever its kind, as it is a way out of the dimmed screen.
        if (!covers.empty() && layer == &covers.back()->closeButton()) return false;
        return !isOneOf<IconControl, ButtonFlat, ButtonEnbos, ButtonEnbosBitmap, Tile>(layer);
    });
    return found;
}

/// Now and then just off the screen.
Point Monkey::anywhere() {
    constexpr double kBeyond = 20;
    return _dice.within(Global.visibleArea().expanded(kBeyond, kBeyond)) + Point{double(Global.stageStartX), 0};
}

}  // namespace vizlume
