/*
 * Sets a random user loose on the whole app, once per seed, and checks after each bout that the
 * app still works. The fixture takes its screen from the seed, records which panels and covers
 * have been seen, and can lead the app back to its bottom panel. The test pictures an untouched
 * app first, launches again with a latency drawn from the dice, and then repeats bouts until each
 * panel and cover has been reached. A bout ends with rest, settle and the way home, in that order,
 * because the picture comparisons need a quiet app.
 */
#include <set>

#include "app/common/Gages.h"
#include "intake/PHistoryModel.h"
#include "menus/PMenuBottomContena.h"
#include "menus/panels/MakeupSamples.h"
#include "output/PSavedImage.h"
#include "tests/sturdy/Monkey.h"
#include "tests/sturdy/Sturdy.h"

namespace vizlume {
namespace {

// A run goes on beyond the least number of bouts until it has been everywhere.
constexpr int kLeastBouts = 4;
// Turns an unreachable panel into a failure instead of an endless loop: 40 bouts of 250 actions
// are 10,000 chances.
constexpr int kMostBouts = 40;
constexpr int kActionsPerBout = 250;
// Holds while this is the last panel of the enum and the values run from 0 without gaps.
constexpr size_t kPanelCount = size_t(PanelName::PMenuBottomAccessoriesVariety) + 1;

struct Device {
    int width, height;
    bool ios;
    const char* language;
};
constexpr Device kDevices[] = {{270, 480, false, "en-US"},
                               {375, 812, true, "ja-JP"},
                               {384, 512, true, "de-DE"},
                               {360, 780, false, "ru-RU"},
                               {240, 560, false, "zh-CN"}};

class CarelessUser : public Sturdy {
protected:
    CarelessUser() {
        // Seeds 1 to 3 give entries 1 to 3. Entry 0 first comes up with seed 5, so it takes a
        // longer run.
        const Device& device = kDevices[GetParam() % std::size(kDevices)];
        setup.width = device.width;
        setup.height = device.height;
        setup.ios = device.ios;
        setup.language = device.language;
    }

    std::optional<PanelName> panel() { return screens().spMenuBottomContena->shownPanel(); }
    std::array<DimmedScreen*, 2> covers() { return {screens().spSavedImage, screens().spSelectModelHistory}; }

    // Brings the stage into one fixed state, so that two pictures can be compared pixel for pixel.
    // The button is tapped only while the flag is false, as a second tap would undo the first. The
    // motion is not switched back afterwards.
    Bitmap stillFace() {
        if (!Global.isFixAbsolutely) run("tap strIconMenuTopMotion");
        stage().setSizeFigure(1);
        run("settle");
        return stage().getImage();
    }

    void noteWhatIsShown() {
        if (panel()) panelsReached.insert(*panel());
        for (const DimmedScreen* cover : covers()) {
            if (cover->visible()) coversReached.insert(cover);
        }
    }

    bool hasBeenEverywhere() { return panelsReached.size() == kPanelCount && coversReached.size() == covers().size(); }

    void goHome() {
        for (const DimmedScreen* cover : covers()) {
            if (cover->visible()) host().tap(cover->closeButton().stageBounds().centre());
        }
        constexpr int kDeepestPanel = 3;
        // Stops after three steps even if the bottom panel is not reached; the test's own
        // assertion then reports it.
        for (int step = 0; step < kDeepestPanel && panel() != PanelName::PMenuBottom; ++step) run("tap back; settle");
    }

    std::set<PanelName> panelsReached;
    std::set<const DimmedScreen*> coversReached;
};

TEST_P(CarelessUser, LeavesAnAppThatWorks) {
    launch();
    run("settle");
    const Bitmap bareModel = stillFace();
    const Bitmap modelPhoto = stage().model()->photo;
    pickPhoto(portrait);
    const Bitmap barePortrait = stillFace();

    launch([this](HeadlessHost& slow) { slow.http().latency = dice.oneOf({0, 1500}); });
    Monkey monkey(driver(), dice, portrait);
    int bout = 0;
    for (; bout < kLeastBouts || !hasBeenEverywhere(); ++bout) {
        SCOPED_TRACE(bout);
        ASSERT_LT(bout, kMostBouts) << "it has reached only the panels " << testing::PrintToString(panelsReached);
        // Bouts 0, 2, 4 and so on start over with the buttons, while the odd ones go on to those
        // still untried.
        if (bout % 2 == 0) monkey.forgetButtons();
        screens().spMenuBottomContena->updateMakeupBar(Lang.*dice.oneOf(makeupSamples()).label);
        for (int action = 0; action < kActionsPerBout; ++action) {
            monkey.act();
            noteWhatIsShown();
            // For a second after a reset the pickers take a tap without passing it on.
            if (panel() == PanelName::PMenuBottomMakeupColorPanel || panel() == PanelName::PMenuBottomMakeupShapePanel)
                run("wait 1000");
        }
        monkey.rest();
        run("settle");  // It fails unless the overlay comes down.
        goHome();
        ASSERT_EQ(panel(), PanelName::PMenuBottom);
        // Speech goes on until another expression is played.
        run("tap strIconMenuExpressions; settle; tap strIconMenuExpressionsYes; wait 1500; tap back");

        const Bitmap worn = stillFace();
        // Asking again for the makeup of each gage must leave the picture as it was.
        for (const Gage* gage : kMakeupGages) stage().changeMakeup(gage->name);
        for (const Gage* gage : kPaintedGages) stage().changeMakeup(gage->name);
        EXPECT_TRUE(stillFace() == worn) << "the face does not show what the controls say";

        run("tap strIconMenuTopReset");
        // The monkey may have changed the photo, so the reference depends on the one now loaded:
        // either the model's or the portrait.
        EXPECT_TRUE(stillFace() == (stage().model()->photo == modelPhoto ? bareModel : barePortrait));
        // stillFace() has stopped the motion; tapping after bouts 0, 3, 6 and so on lets later
        // bouts start in either state.
        if (bout % 3 == 0) run("tap strIconMenuTopMotion");
    }
    RecordProperty("actions", bout * kActionsPerBout);
}

INSTANTIATE_TEST_SUITE_P(Seed, CarelessUser, seeds(3), testing::PrintToStringParamName());

}  // namespace
}  // namespace vizlume
