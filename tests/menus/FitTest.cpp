/*
 * Builds the menus at three screen sizes for one language per test run and checks where their
 * texts land. thingsIn() reduces a menu to plain rectangles in stage coordinates, and expectFit()
 * then holds the box of each shown text against the room it has, against its tile and against
 * those rectangles. The top menu gets the whole screen as its room, while a bottom panel gets only
 * the part between its own top and the back bar.
 */
#include "menus/PMenuBottomContena.h"
#include "menus/PMenuTop.h"
#include "menus/controls/ButtonEnbos.h"
#include "menus/controls/ButtonFlat.h"
#include "menus/controls/GageControl.h"
#include "menus/controls/GroupFrame.h"
#include "menus/controls/Tile.h"
#include "tests/menus/MenuFixture.h"

namespace vizlume {
namespace {

/// A text's box has this much empty room all round.
constexpr double kGutter = 2;

// The pointer is used only for identity, so that a text isn't compared with itself; the layer
// belongs to the menu, which must outlive the list.
struct Thing {
    const Layer* layer;
    Rect box;  ///< in stage coordinates
};

// Shared edges count as inside, and there is no tolerance.
bool encloses(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

// Only the corner is mapped to the stage and the size stays local, so this holds for layers that
// are neither scaled nor turned.
Rect outlineOf(const Layer& layer) {
    const Rect local = layer.drawing().bounds();
    const Point corner = layer.toStage({local.x, local.y});
    return {corner.x, corner.y, local.width, local.height};
}

/// A flat button counts with its box.
Thing thingOf(const TextField& text) {
    // The box becomes the button's but the layer stays the text, which keeps the identity check in
    // expectFit() working.
    if (dynamic_cast<const ButtonFlat*>(text.parent())) return {&text, text.parent()->stageBounds()};
    return {&text, text.stageBounds().expanded(-kGutter, -kGutter)};
}

/// All that a text must keep clear of.
std::vector<Thing> thingsIn(const Layer& menu) {
    std::vector<Thing> things;
    const auto addAll = [&](const auto& layers) {
        for (const Layer* layer : layers) things.push_back({layer, layer->stageBounds()});
    };
    addAll(shownLayers<Image>(menu));
    addAll(shownLayers<ButtonEnbos>(menu));
    addAll(shownLayers<ButtonEnbosBitmap>(menu));
    for (const TextField* text : shownLayers<TextField>(menu)) things.push_back(thingOf(*text));
    for (const GageControl* bar : shownLayers<GageControl>(menu)) {
        const Point left = bar->pointOf(bar->range().minValue);
        // The track has no height until it is grown by the dot's radius, which also covers the
        // thumb at both ends.
        const Rect track{left.x, left.y, bar->pointOf(bar->range().maxValue).x - left.x, 0};
        things.push_back({bar, track.expanded(GageControl::kDotRadius, GageControl::kDotRadius)});
    }
    for (const GroupFrame* frame : shownLayers<GroupFrame>(menu)) {
        const Rect box = outlineOf(*frame);
        // Only the two sides count, because the grouped controls stand inside the frame. An
        // outline from 100 to 300 gives strips at 100 to 104 and 296 to 300.
        for (const double x : {box.x, box.right() - 4}) things.push_back({frame, {x, box.y, 4, box.height}});
    }
    return things;
}

/// `room` is the part of the screen that the menu has. A strip that scrolls has all the width that it needs.
void expectFit(const Layer& menu, const Rect& room) {
    const std::vector<Thing> things = thingsIn(menu);
    for (const TextField* text : shownLayers<TextField>(menu)) {
        SCOPED_TRACE('"' + text->text() + '"');
        const Rect box = thingOf(*text).box;
        const PMenuSlider* strip = PMenuSlider::holding(*text);
        // The extra room is horizontal only, so a text in a scrolling strip must still fit in
        // height.
        const bool scrolls = strip && strip->children()[0]->width() > Global.stageWidth;
        EXPECT_TRUE(encloses(room.expanded(scrolls ? 1e5 : 0, 0), box)) << "leaves the screen or its panel";
        if (dynamic_cast<const Tile*>(text->parent())) {
            EXPECT_TRUE(encloses(outlineOf(*text->parent()), box)) << "leaves its tile";
        }
        for (const Thing& other : things) {
            EXPECT_TRUE(other.layer == text || box.intersected(other.box).empty()) << "overlaps a neighbour";
        }
    }
}

class Fit : public testing::TestWithParam<const char*> {};

TEST_P(Fit, NoTextLeavesTheScreenOrOverlapsItsNeighbour) {
    for (const auto& [width, height] : {std::pair{1080, 1920}, {1080, 2340}, {1536, 2048}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        MenuFixture fixture({.width = width, .height = height, .language = GetParam()});
        Rect screen = Global.visibleArea();
        screen.x = Global.stageStartX;
        expectFit(fixture.root.add<PMenuTop>(fixture.ed), screen);

        auto& menus = fixture.root.add<PMenuBottomContena>(fixture.ed);
        menus.showMenuMakeupShapePanel(gageBarNameMakeupEyeBrows.name);
        PanelDeck& deck = *shownLayers<PanelDeck>(menus).at(0);
        const double backBarTop = shownLayers<PMenuBottomBack>(deck).at(0)->y();
        // Panels are measured straight from the deck without sliding them in. The loop needs the
        // enumerators to run from 0 without gaps, and one added after the last named here isn't
        // visited.
        for (int index = 0; index <= int(PanelName::PMenuBottomAccessoriesVariety); ++index) {
            const BottomPanel& panel = deck.panel(PanelName(index));
            expectFit(panel, {screen.x, panel.y(), screen.width, backBarTop - panel.y()});
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, Fit,
                         testing::Values("en", "ja", "zh-CN", "zh-TW", "ko", "th", "es", "ar", "pt", "ru", "fr", "de"));

}  // namespace
}  // namespace vizlume
