/*
 * Checks that the makeup tables agree with each other, and then follows a choice from a sample or
 * a tile through PMenuBottomContena into ED, the recorded events and the marks on the screen. The
 * pickers are reached as a user reaches them, from a panel of makeup bars, with simulated time for
 * the slides. Marks are read from rendered pixels, so the tests see what is drawn and not what a
 * control believes.
 */
#include "menus/PMenuBottomContena.h"
#include "menus/controls/Tile.h"
#include "menus/panels/MakeupSamples.h"
#include "platform/Strings.h"
#include "tests/menus/MenuFixture.h"

namespace vizlume {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(MakeupTables, ListsOpenWithTheDefaultAndHoldEveryColourOfTheSamples) {
    const EditState defaults;
    std::vector<size_t> sizes;
    for (size_t i = 0; i < kMakeupItems.size(); ++i) {
        const MakeupItem& item = kMakeupItems[i];
        SCOPED_TRACE(item.gage->name);
        // The items, the gauges and the entries of each sample share one order, and the index i is
        // valid for all three.
        ASSERT_EQ(item.gage, kMakeupGages[i]);
        sizes.push_back(item.swatches.size());
        EXPECT_EQ(makeupSamples()[0].items[i].strength, 0);
        // Without a colour member there is nothing in ED to compare with.
        if (!item.gage->color) continue;
        EXPECT_EQ(item.swatches[0], defaults.*item.gage->color);
        EXPECT_EQ(makeupSamples()[0].items[i].color, item.swatches[0]);
        for (const MakeupSample& sample : makeupSamples()) {
            // A sample's colour that the list lacks would have no tile to carry its mark.
            // Duplicates are allowed, hence more than 0 and not exactly 1.
            EXPECT_GT(std::ranges::count(item.swatches, sample.items[i].color), 0) << sample.picture;
        }
    }
    EXPECT_THAT(sizes, ElementsAre(41, 25, 4, 10, 0, 98, 98, 98, 17, 19, 56, 17, 0, 17));
}

class Makeup : public testing::Test, public MenuFixture {
protected:
    // A picker opens only in place of makeup bars, so the eyes panel comes first. Each wait of 610
    // ms outlasts one panel sliding out and the next sliding in.
    void openPicker(void (PMenuBottomContena::*open)(std::string_view), const Gage& gage) {
        menus.showMenuMakeupEyes();
        host.advance(610);
        (menus.*open)(gage.name);
        host.advance(610);
    }
    void openColors(const Gage& gage) { openPicker(&PMenuBottomContena::showMenuMakeupColorPanel, gage); }
    void openShapes(const Gage& gage) { openPicker(&PMenuBottomContena::showMenuMakeupShapePanel, gage); }

    /// The shown tiles that have the green border.
    std::vector<int> marked() const {
        std::vector<int> indices;
        const auto tiles = shownLayers<Tile>(menus);
        for (int i = 0; i < std::ssize(tiles); ++i) {
            // One pixel on the tile's left edge, 45 down, is enough to tell the border's colour.
            // The index counts shown tiles, so it equals the place in the list while only one
            // picker is up.
            if (tiles[i]->rasterised({0, 45, 1, 1}).pixel(0, 0) == makePixel(0x00FF00)) indices.push_back(i);
        }
        return indices;
    }
    void tapTile(int index) { tapOn(*shownLayers<Tile>(menus).at(index)); }

    PMenuBottomContena& menus = root.add<PMenuBottomContena>(ed);
};

TEST_F(Makeup, ASampleWritesEachItemBeforeItsEventAndMovesTheMarks) {
    // This runs in the middle of the update: the lashes already have their strength and shape,
    // while the lipstick, which ends at 44, is still untouched.
    ed.addEventListener("_Changed_Gage_gageBarNameMakeupEyeLashes", [&] {
        EXPECT_EQ(std::tuple(ed.valGageMakeupEyeLashes, ed.pickedShapeIdxEyeLashes), std::tuple(38, 3));
        EXPECT_EQ(ed.valGageMakeupLipstick, 0);
    });
    menus.updateMakeupBar(Lang.strMakeupSamplesPop);

    std::vector<std::string> inOrder;
    for (const Gage* gage : kMakeupGages) inOrder.push_back(concat("Changed_Gage_", gage->name));
    EXPECT_EQ(events(), inOrder);
    EXPECT_EQ(std::tuple(ed.pickedColorLipstick, ed.valGageMakeupLipstick), std::tuple(0xB2015C, 44));
    EXPECT_EQ(Global.lastPickedColorListName, "gageBarNameMakeupLipliner");

    // The colour also stands at 10.
    openColors(gageBarNameMakeupFoundation);
    // Of two equal colours only the first is marked.
    EXPECT_THAT(marked(), ElementsAre(4));
    openShapes(gageBarNameMakeupEyeLashes);
    EXPECT_THAT(marked(), ElementsAre(3));

    menus.updateMakeupBar("no such sample");
    EXPECT_THAT(events(), IsEmpty());
}

TEST_F(Makeup, OnlyTheLatestSampleIsMarkedUntilAReset) {
    menus.showMenuMakeupSamples();
    host.advance(610);
    // The later comparisons are exact, so the row must have come to rest before this picture is
    // taken.
    const Bitmap unmarked = host.screenshot();
    menus.updateMakeupBar(Lang.strMakeupSamplesCool);
    const Bitmap cool = host.screenshot();
    EXPECT_NE(cool, unmarked);
    menus.updateMakeupBar(Lang.strMakeupSamplesDate);
    menus.updateMakeupBar(Lang.strMakeupSamplesCool);
    // Any mark left on the sample chosen in between would make this picture differ.
    EXPECT_EQ(host.screenshot(), cool);
    menus.resetParameters4Makeup();
    EXPECT_EQ(host.screenshot(), unmarked);
}

TEST_F(Makeup, TheRowGlidesBackToASampleThatWasTappedFarAlongIt) {
    // The fixture only records events, so the test itself connects the button to the update.
    ed.addEventListener("_" + buttonEvent("Makeup", Lang.strMakeupSamplesGal),
                        [&] { menus.updateMakeupBar(Lang.strMakeupSamplesGal); });
    menus.showMenuMakeupSamples();
    host.advance(610);
    const ButtonIcon& gal = *shownLayers<ButtonIcon>(menus).back();
    host.press({900, 1745});
    host.release({150, 1745});
    host.advance(3000);
    const double before = gal.stageBounds().x;

    tapOn(gal);
    // Right after the tap the button is off the screen again: the row starts over and travels to
    // the sample from there.
    EXPECT_GT(gal.stageBounds().x, Global.stageWidth);
    host.advance(3000);
    EXPECT_NEAR(gal.stageBounds().x, before, 15);
}

TEST_F(Makeup, APickIsSilentForASecondAfterAReselectionAndASwipePicksNothing) {
    openColors(gageBarNameMakeupEyeLiner);
    tapTile(1);
    EXPECT_EQ(ed.pickedColorEyeLiner, 0x513439);
    EXPECT_EQ(Global.lastPickedColorListName, "gageBarNameMakeupEyeLiner");
    EXPECT_THAT(events(), ElementsAre("Clicked_ColorList"));

    host.press({600, 1745});
    host.release({500, 1745});
    // The finger moved 100 to the side, so the tile under it isn't picked and the mark stays on 1.
    EXPECT_THAT(marked(), ElementsAre(1));
    menus.resetClickedActivate("");
    EXPECT_THAT(marked(), ElementsAre(0));

    host.advance(990);
    // At 990 ms the pick already moves the mark but sends no event; at 1010 ms the same tap sends
    // one.
    tapTile(2);
    EXPECT_THAT(marked(), ElementsAre(2));
    EXPECT_THAT(events(), IsEmpty());
    host.advance(20);
    tapTile(2);
    EXPECT_THAT(events(), ElementsAre("Clicked_ColorList"));
}

TEST_F(Makeup, ATitleResetsOnlyItsOwnLists) {
    menus.updateMakeupBar(Lang.strMakeupSamplesCool);
    ed.pickedShapeIdxEyeBrows = 5;
    menus.resetClickedActivate(Lang.strGageTitleMakeupEyeBrows);
    EXPECT_EQ(std::tuple(ed.pickedColorEyeBrows, ed.pickedShapeIdxEyeBrows), std::tuple(0x552620, 0));
    // Blush and lashes keep what the sample gave them.
    EXPECT_EQ(std::tuple(ed.pickedColorBlush, ed.pickedShapeIdxEyeLashes), std::tuple(0xE69FB1, 1));
}

TEST_F(Makeup, APickedBrowGetsAStrengthOnlyWhenItHasNone) {
    struct Case {
        const Gage* list;
        int tile, before, after;
    };
    // Brow shape 5 raises a strength of 0 to 70 but leaves 30 alone. Shape 0 and the lashes'
    // shapes give no strength.
    for (const Case& each : {Case{&gageBarNameMakeupEyeBrows, 0, 0, 0}, Case{&gageBarNameMakeupEyeBrows, 5, 0, 70},
                             Case{&gageBarNameMakeupEyeBrows, 5, 30, 30}, Case{&gageBarNameMakeupEyeLashes, 2, 0, 0}}) {
        ed.valGageMakeupEyeBrows = each.before;
        openShapes(*each.list);
        tapTile(each.tile);
        EXPECT_EQ(ed.*each.list->shape, each.tile);
        EXPECT_THAT(events(), Contains("Clicked_ShapeList"));
        // Nothing answers Clicked_ShapeList here, so the test makes the call that must follow a
        // pick.
        menus.updateShapes();
        EXPECT_EQ(ed.valGageMakeupEyeBrows, each.after);
        EXPECT_EQ(ed.valGageMakeupEyeLashes, 0);
    }
}

}  // namespace
}  // namespace vizlume
