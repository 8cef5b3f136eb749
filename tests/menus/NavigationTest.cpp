/*
 * Moves through the bottom menus with requests, taps on the back bar and simulated time, and
 * checks which panel ends up shown and where it stands. A change of panels takes about 300 ms for
 * the old one to leave and 300 ms for the new one to rise, so a wait of 610 ms means at rest and a
 * shorter one catches a slide under way.
 */
#include "menus/PMenuBottomContena.h"
#include "menus/controls/GageControl.h"
#include "tests/menus/MenuFixture.h"

namespace vizlume {
namespace {

// With a panel up, visible() holds that panel first and the back bar second; with the menu folded,
// only the back bar is left.
class Navigation : public testing::Test, public MenuFixture {
protected:
    /// The back bar, and the panels that are visible.
    std::vector<BottomPanel*> visible() const { return shownLayers<BottomPanel>(menus); }
    void tapBack() { tapOn(backBar); }

    PMenuBottomContena& menus = root.add<PMenuBottomContena>(ed);
    // Found inside menus, so it must be declared after it.
    PMenuBottomBack& backBar = *shownLayers<PMenuBottomBack>(menus).at(0);
};

TEST_F(Navigation, APanelAppearsInPlaceTheFirstTimeAndSlidesUpAfterwards) {
    EXPECT_EQ(visible()[0]->y(), 1920 - 265);
    menus.showMenuModel();
    host.advance(100);
    EXPECT_EQ(menus.shownPanel(), PanelName::PMenuBottom);
    // The old panel is still the current one while it sinks.
    EXPECT_GT(visible()[0]->y(), 1920 - 50);
    host.advance(210);
    EXPECT_EQ(menus.shownPanel(), PanelName::PMenuBottomModel);
    // After 310 ms the new panel is already at rest at 1650, so it didn't slide. The second time
    // it is still below 1820 at this moment and needs the other 300 ms.
    EXPECT_EQ(visible()[0]->y(), 1920 - 270);

    tapBack();
    host.advance(610);
    menus.showMenuModel();
    host.advance(310);
    EXPECT_EQ(menus.shownPanel(), PanelName::PMenuBottomModel);
    EXPECT_GT(visible()[0]->y(), 1920 - 100);
    host.advance(300);
    EXPECT_EQ(visible()[0]->y(), 1920 - 270);
}

TEST_F(Navigation, TheBackBarFoldsTheBaseMenuAndIsDeafUntilItHasFinished) {
    tapBack();
    EXPECT_FALSE(backBar.isArrowDown());
    host.advance(200);
    tapBack();
    // Both the tap and this request come 200 ms into the fold and are dropped, not queued: a
    // second later nothing has opened.
    menus.showMenuMakeup();
    host.advance(1000);
    EXPECT_EQ(menus.shownPanel(), std::nullopt);
    EXPECT_EQ(visible().size(), 1);

    tapBack();
    EXPECT_TRUE(backBar.isArrowDown());
    host.advance(310);
    EXPECT_EQ(visible()[0]->y(), 1920 - 265);
    menus.showMenuMakeup();
    host.advance(610);
    EXPECT_EQ(menus.shownPanel(), PanelName::PMenuBottomMakeup);
}

TEST_F(Navigation, APickerOpensOnlyInPlaceOfMakeupBarsAndReturnsWhateverTheBackBarDoes) {
    menus.showMenuMakeupColorPanel("gageBarNameMakeupLipstick");
    host.advance(610);
    EXPECT_EQ(menus.shownPanel(), PanelName::PMenuBottom);

    menus.showMenuMakeupLips();
    host.advance(610);
    menus.showMenuMakeupColorPanel("gageBarNameMakeupLipstick");
    host.advance(610);
    EXPECT_EQ(menus.shownPanel(), PanelName::PMenuBottomMakeupColorPanel);
    tapBack();
    host.advance(100);
    // The picker is already on its way out. A second return started here must not lead past the
    // lips panel.
    menus.updateColors();
    host.advance(610);
    EXPECT_EQ(menus.shownPanel(), PanelName::PMenuBottomMakeupLips);
    tapBack();
    host.advance(610);
    EXPECT_EQ(menus.shownPanel(), PanelName::PMenuBottomMakeup);
}

// A face may arrive, and ask for the base menu, wherever the user has gone in the meantime.
TEST_F(Navigation, HoweverSlidesOverlapOnePanelEndsAtRestAndTheBackBarLeadsHome) {
    using Menus = PMenuBottomContena;
    const std::array slides{&Menus::showMenuBaseAndHideModel,
                            &Menus::showMenuSimulationSurgeryEyes,
                            &Menus::showMenuSimulationFaceChangeAndHideSelectModel,
                            &Menus::showMenuMakeupFace,
                            &Menus::showMenuAccessoriesBeard,
                            &Menus::updateColors};
    // Gives a whole number from 0 to count - 1, as next() stays below 1.
    const auto below = [&](size_t count) { return size_t(host.random().next() * count); };
    for (int round = 0; round < 200; ++round) {
        for (int i = 0; i < 4; ++i) {
            const auto slide = slides[below(slides.size())];
            below(3) == 0 ? tapBack() : std::invoke(slide, menus);
            // Waits of up to 499 ms are shorter than a full change, so requests often land in the
            // middle of one.
            host.advance(below(500));
            ASSERT_LE(visible().size(), 2);
        }
        host.advance(610);
        ASSERT_EQ(visible().size(), backBar.isArrowDown() ? 2 : 1);
        if (menus.shownPanel()) {
            ASSERT_NEAR(visible()[0]->y() + visible()[0]->frameHeight(), backBar.y(), 5);
        }
        for (int taps = 0; menus.shownPanel() != PanelName::PMenuBottom; ++taps) {
            // The check comes before the tap, so two taps are allowed and a third fails. A folded
            // menu also enters the loop, and its first tap unfolds it.
            ASSERT_LT(taps, 2);
            tapBack();
            host.advance(610);
        }
    }
}

TEST_F(Navigation, SkinBeautyIsOfferedOnlyWithoutASwappedFace) {
    for (const auto& [blend, bars] : {std::pair{50, 4}, {0, 5}}) {
        // Set before the panel is opened, and each round goes back so that the next one opens it
        // afresh.
        ed.valGageSimulationFaceChange = blend;
        menus.showMenuMakeupFace();
        host.advance(610);
        EXPECT_EQ(shownLayers<GageControl>(menus).size(), bars);
        tapBack();
        host.advance(610);
    }
}

}  // namespace
}  // namespace vizlume
