/*
 * Works the app's controls through touches on the headless host. A control is looked up among the
 * shown layers by label, index or gage name, and hit-tested before the finger goes down. The taps
 * on buttons and tiles all end in tapOn, which first drags the strip that holds the control, if
 * there is one. Bars are pressed directly by slideBar.
 */
#include "tools/drive/Gestures.h"

#include <algorithm>

#include "menus/PMenuBottomBack.h"
#include "menus/controls/ButtonFlat.h"
#include "menus/controls/GageControl.h"
#include "menus/controls/Tile.h"
#include "platform/Strings.h"
#include "tools/drive/ShownLayers.h"

namespace vizlume {
namespace {

constexpr double kFrameTime = 1000.0 / Global.normalFlameRate;

// The hit test may find a child of the control, such as its label, so the walk goes up through the
// parents until it meets the control. If it runs out of parents, or nothing was hit at all,
// something else would have taken the touch.
Result<> checkReach(Screen& screen, const Layer& control, Point at) {
    for (const Layer* hit = screen.hitTest(at); hit; hit = hit->parent()) {
        if (hit == &control) return {};
    }
    return Failure{"it is covered, or off the screen"};
}

void waitForGlide(Driver& driver) {
    while (isGliding(driver.host().screen())) driver.wait(kFrameTime);
}

/// Drags along the strip's top edge, where no item lies, in a single move, which has no speed to flick with.
void dragStrip(Driver& driver, Point from, double distance) {
    HeadlessHost& host = driver.host();
    const Point to = from + Point{distance, 0};
    host.press(from);
    host.move(to);
    driver.wait(kFrameTime);
    host.release(to);
    waitForGlide(driver);
}

/// Brings an item of a strip well clear of the fades at the strip's ends.
void scrollTo(Driver& driver, const Layer& item, const PMenuSlider& strip) {
    const Point middle = strip.toStage({Global.stageWidth / 2.0, 2});
    // An item may stay this far from the middle, and one drag moves the strip no further than
    // this. On a stage 1000 wide that is 400, so an item 900 to the right comes to 500 and then to
    // 100, where the loop stops.
    const double reach = 0.4 * Global.stageWidth;
    const auto offCentre = [&] { return item.stageBounds().centre().x - middle.x; };
    waitForGlide(driver);
    while (std::abs(offCentre()) > reach && checkReach(driver.host().screen(), strip, middle)) {
        const double before = offCentre();
        dragStrip(driver, middle, -std::clamp(before, -reach, reach));
        // The strip has reached its end, or did not follow the finger. Without this return the
        // loop would drag for ever.
        if (std::abs(offCentre()) >= std::abs(before)) return;
    }
}

/// Icons know the id of their label, since texts repeat between menus; the other buttons show only a text.
bool isLabelled(const Layer& control, const TextField& label, LangId id) {
    if (const auto* icon = dynamic_cast<const IconControl*>(&control)) return icon->label() == id;
    const bool isButton = dynamic_cast<const ButtonFlat*>(&control) || dynamic_cast<const Tile*>(&control);
    return isButton && label.text() == Lang.*id;
}

}  // namespace

Result<> tapOn(Driver& driver, const Layer& control) {
    if (const PMenuSlider* strip = PMenuSlider::holding(control)) scrollTo(driver, control, *strip);
    // Measured only after the scrolling, which moves the control on the stage.
    const Point centre = control.stageBounds().centre();
    const Result<> reached = checkReach(driver.host().screen(), control, centre);
    if (reached) driver.host().tap(centre);
    return reached;
}

Result<> tapButton(Driver& driver, std::string_view langId) {
    const auto text = std::ranges::find(langIds(), langId, &NamedLangId::name);
    if (text == langIds().end()) return Failure{"there is no such text id"};
    // The partner's box shows no caption: the Change button stands in its place, and does the same.
    if (text->id == &LangTexts::strIconMenuSimulationFaceChangeExchangeFace) return tapButton(driver, "strChange");
    // The search goes from the texts to their parents, as the parent is the control to tap. The
    // first match is final: if tapOn cannot reach it, its failure is returned and no later label
    // is tried.
    for (const TextField* label : shownLayers<TextField>(driver.host().screen())) {
        if (isLabelled(*label->parent(), *label, text->id)) return tapOn(driver, *label->parent());
    }
    return Failure{"no button with that label is shown"};
}

Result<> tapBack(Driver& driver) {
    return tapOn(driver, *shownLayers<PMenuBottomBack>(driver.host().screen()).at(0));
}

Result<> tapTile(Driver& driver, int index) {
    const auto shown = shownLayers<Tile>(driver.host().screen());
    if (shown.empty()) return Failure{"no tiles are shown"};
    // Layers come back to front, so the last tile belongs to the frontmost group, and the index
    // counts only within that tile's parent. With a picker of 5 tiles over a grid of 12, index 0
    // is the picker's first tile and index 5 fails.
    const auto frontmost = shownLayers<Tile>(*shown.back()->parent());
    if (index < 0 || index >= std::ssize(frontmost)) return Failure{"there is no such tile"};
    return tapOn(driver, *frontmost[index]);
}

Result<> slideBar(Driver& driver, std::string_view gageName, int value) {
    HeadlessHost& host = driver.host();
    const auto bars = shownLayers<GageControl>(host.screen());
    const auto found = std::ranges::find(bars, gageName, [](const GageControl* bar) { return bar->gage().name; });
    if (found == bars.end()) {
        std::string shown;
        for (const GageControl* bar : bars) shown += concat(" ", bar->gage().name);
        return Failure{"no bar of that name is shown" + (shown.empty() ? "" : "; there are" + shown)};
    }
    const GageControl& bar = **found;
    if (value < bar.range().minValue || value > bar.range().maxValue) return Failure{"the value is out of range"};
    if (const Result<> reached = checkReach(host.screen(), bar, bar.thumbPoint()); !reached) return reached;

    // The finger goes down on the thumb where it now stands and lifts at the point of the new
    // value, with no move in between. The range and the reach are checked before, so a refused
    // call leaves the bar untouched.
    host.press(bar.thumbPoint());
    host.release(bar.pointOf(value));
    return {};
}

bool isGliding(const Screen& screen) {
    return std::ranges::any_of(shownLayers<PMenuSlider>(screen), &PMenuSlider::isGliding);
}

}  // namespace vizlume
