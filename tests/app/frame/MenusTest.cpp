/*
 * Drives the menus as a finger would and compares pictures of the stage before and after. The
 * helpers send commands to the driver, while the edited values are read back from the `ED` object
 * that the driver exposes. Exact comparison of pictures works because most tests stop the face's
 * motion first and `picture()` settles before it captures. Panels are reached by a tree of
 * buttons, walked recursively; bars are found among the layers shown on the screen.
 */
#include <set>

#include "menus/PMenuBottomContena.h"
#include "menus/PMenuTop.h"
#include "menus/controls/ButtonFlat.h"
#include "menus/controls/GageBarMakeup.h"
#include "platform/Strings.h"
#include "tests/app/frame/App.h"
#include "tools/drive/ShownLayers.h"

namespace vizlume {
namespace {

using enum PanelName;
using testing::IsEmpty;

/// A button, the panel that it opens, and the buttons there that lead further.
struct Branch {
    std::string_view button;
    PanelName panel;
    // An empty list marks a leaf and ends the recursion of `walk()`.
    std::vector<Branch> further = {};
};

// The swap comes last, since it takes skin beauty off the face panel.
const std::vector<Branch> kMenuTree{
    {"strIconMenuModel", PMenuBottomModel},
    {"strIconMenuExpressions", PMenuBottomExpressions},
    {"strIconMenuAccessories",
     PMenuBottomAccessories,
     {
         {"strIconMenuAccessoriesGlasses", PMenuBottomAccessoriesGlasses},
         {"strIconMenuAccessoriesBeard", PMenuBottomAccessoriesBeard},
         {"strIconMenuAccessoriesVariety", PMenuBottomAccessoriesVariety},
     }},
    {"strIconMenuMakeup",
     PMenuBottomMakeup,
     {
         {"strIconMenuMakeupSampleMakeup", PMenuBottomMakeupSamples},
         {"strIconMenuMakeupFaceMakeup", PMenuBottomMakeupFace},
         {"strIconMenuMakeupEyesMakeup", PMenuBottomMakeupEyes},
         {"strIconMenuMakeupLipsMakeup", PMenuBottomMakeupLips},
     }},
    {"strIconMenuSimulation",
     PMenuBottomSimulation,
     {
         {"strIconMenuSimulationSurgeryEyebrow", PMenuBottomSimulationSurgeryBrow},
         {"strIconMenuSimulationSurgeryFace", PMenuBottomSimulationSurgeryFace},
         {"strIconMenuSimulationSurgeryLips", PMenuBottomSimulationSurgeryMouth},
         {"strIconMenuSimulationSurgeryNose", PMenuBottomSimulationSurgeryNose},
         {"strIconMenuSimulationSurgeryEyes", PMenuBottomSimulationSurgeryEyes},
         {"strIconMenuSimulationRace", PMenuBottomSimulationRace},
         {"strIconMenuSimulationGoldenRatio", PMenuBottomSimulationGender},
         {"strIconMenuSimulationAging", PMenuBottomSimulationAging},
         {"strIconMenuSimulationFaceChange",
          PMenuBottomSimulationFaceChange,
          {
              {"strChange", PMenuBottomSimulationFaceChangeSelectModel},
          }},
     }},
};

class Menus : public App {
protected:
    /// With the motion stopped, so that two pictures of the face differ only by what was done to it.
    void launchStill() {
        // The first `settle` has to come before the tap, since the overlay shown at launch takes
        // the touches.
        launch();
        run("settle; tap strIconMenuTopMotion; wait 1000");
    }

    ED& ed() { return driver().ed(); }
    std::optional<PanelName> shownPanel() { return screens().spMenuBottomContena->shownPanel(); }
    void open(std::string_view button) { run(concat("tap ", button, "; settle")); }
    void slide(const Gage& gage, int value) { run(concat("slide ", gage.name, " ", std::to_string(value))); }

    /// Taps a button of that class on the bar of `gage`.
    template <class Button>
    void tapOnBar(const Gage& gage) {
        for (const GageControl* bar : shownLayers<GageControl>(host().screen())) {
            // Bars are matched by the address of their gage, so pass the gage constant itself and
            // not a copy. If no bar on the screen has it, nothing is tapped; if the bar has no
            // such button, `at(0)` throws.
            if (&bar->gage() == &gage) host().tap(shownLayers<Button>(*bar).at(0)->stageBounds().centre());
        }
        run("settle");
    }

    /// Opens every panel, calls `visit` there and goes back.
    void walk(const std::vector<Branch>& branches, const std::function<void()>& visit) {
        // Remembered so that each return by `back` can be checked against the panel where this
        // level began. The deepest path has three levels: `strIconMenuSimulation`,
        // `strIconMenuSimulationFaceChange`, `strChange`.
        const auto here = shownPanel();
        for (const Branch& branch : branches) {
            SCOPED_TRACE(branch.button);
            open(branch.button);
            // Checked before the visit, so that `visit` does not work the bars of a wrong panel.
            // An ASSERT leaves this call only: after a failure further down, the callers still tap
            // `back` and go on.
            ASSERT_EQ(shownPanel(), branch.panel);
            visit();
            walk(branch.further, visit);
            open("back");
            ASSERT_EQ(shownPanel(), here);
        }
    }

    Bitmap picture() {
        run("settle");
        return stage().getImage();
    }

    /// How far the vertex moves from where it is now, at most, within that many frames.
    double travelOf(int vertex, int frames) {
        const Point start = stage().pose().point(vertex);
        double farthest = 0;
        for (int frame = 0; frame < frames; ++frame) {
            // Floating-point division keeps the fraction of a millisecond, so that many waits do
            // not drift from the frame rate.
            driver().wait(1000.0 / Global.normalFlameRate);
            // Measured from the starting place and not summed from frame to frame, so a vertex
            // that swings 2 to each side gives 2, however often it swings.
            farthest = std::max(farthest, (stage().pose().point(vertex) - start).length());
        }
        return farthest;
    }
};

TEST_F(Menus, EveryPanelIsReachedAndLeftEveryBarWritesItsFieldAndResetClearsThemAll) {
    setup.language = "de";
    launchStill();
    const Bitmap bare = picture();
    // A set, since a gage may have its bar on several panels and should count once.
    std::set<const Gage*> worked;
    walk(kMenuTree, [&] {
        for (const GageControl* bar : shownLayers<GageControl>(host().screen())) {
            const Gage& gage = bar->gage();
            // Both ends of the range come first; 37 comes last so that each field is left at a
            // value other than 0 and the reset has something to clear.
            for (const int value : {bar->range().maxValue, bar->range().minValue, 37}) {
                slide(gage, value);
                EXPECT_EQ(ed().*gage.value, value) << gage.name;
            }
            worked.insert(&gage);
        }
    });
    EXPECT_EQ(worked.size(), 33 + 14);
    // Without this difference, the match with `bare` after the reset would prove nothing.
    EXPECT_NE(picture(), bare);

    open("strIconMenuTopReset");
    for (const Gage* gage : worked) EXPECT_EQ(ed().*gage->value, 0) << gage->name;
    EXPECT_EQ(picture(), bare);
    EXPECT_THAT(takeAlerts(), IsEmpty());
}

TEST_F(Menus, TheBarsThatRepaintTheSkinReachTheStage) {
    launchStill();
    const Bitmap bare = picture();
    run("tap strIconMenuSimulation; settle; tap strIconMenuSimulationSurgeryEyes; settle");
    // The loop stays on one panel, so each of these gages needs its bar there. The flat button
    // sets the bar back before the next round, which keeps `bare` valid for comparison.
    for (const Gage* gage : kPaintedGages) {
        slide(*gage, 50);
        EXPECT_NE(picture(), bare) << gage->name;
        tapOnBar<ButtonFlat>(*gage);
        EXPECT_EQ(picture(), bare) << gage->name;
    }

    // The field alone only changes the shape; the wrinkles need the event.
    run("tap back; settle; tap strIconMenuSimulationAging; settle");
    ed().valGageSimulationAging = 80;
    const Bitmap reshaped = picture();
    // The field already holds 80, so the shape stays as it is and a difference can come only from
    // the event that the slide sends.
    slide(gageBarNameSimulationAging, 80);
    EXPECT_NE(picture(), reshaped);
}

TEST_F(Menus, APickedColourOrShapeReachesTheFaceAndTheBarsResetTakesItBack) {
    launchStill();
    const Bitmap bare = picture();
    const Gage& brows = gageBarNameMakeupEyeBrows;
    run("tap strIconMenuMakeup; settle; tap strIconMenuMakeupEyesMakeup; settle");

    tapOnBar<ButtonEnbosBitmap>(brows);
    EXPECT_EQ(shownPanel(), PMenuBottomMakeupShapePanel);
    run("tile 17");
    const Bitmap shaped = picture();
    EXPECT_NE(shaped, bare);
    // Picking tile 17 stores 17 as the shape and also raises the bar to 70, though no slide was
    // made.
    EXPECT_EQ(std::pair(ed().pickedShapeIdxEyeBrows, ed().valGageMakeupEyeBrows), std::pair(17, 70));

    tapOnBar<ButtonEnbos>(brows);
    EXPECT_EQ(shownPanel(), PMenuBottomMakeupColorPanel);
    run("tile 55");
    EXPECT_NE(picture(), shaped);
    EXPECT_EQ(ed().pickedColorEyeBrows, 0x675C66);

    // Opens the shapes again and leaves without a pick, to check that `back` leads to the panel of
    // the eyes.
    tapOnBar<ButtonEnbosBitmap>(brows);
    open("back");
    EXPECT_EQ(shownPanel(), PMenuBottomMakeupEyes);
    tapOnBar<ButtonFlat>(brows);
    EXPECT_EQ(picture(), bare);
}

TEST_F(Menus, CompareShowsTheBareFaceWhileItIsHeldAndNoneTakesASampleOff) {
    launchStill();
    const Bitmap bare = picture();
    run("tap strIconMenuMakeup; settle; tap strIconMenuMakeupSampleMakeup; settle; tap strMakeupSamplesGal");
    const Bitmap madeUp = picture();
    EXPECT_NE(madeUp, bare);

    // Kept in a variable because `std::ranges::find` on a temporary vector would give no usable
    // iterator.
    const auto buttons = shownLayers<IconControl>(*screens().spMenuTop);
    // Pressed through the host, since the finger must stay down while the picture is taken.
    host().press(
        (*std::ranges::find(buttons, &LangTexts::strIconMenuTopCompare, &IconControl::label))->stageBounds().centre());
    EXPECT_EQ(picture(), bare);
    host().release({540, 1800});
    EXPECT_EQ(picture(), madeUp);

    run("tap strMakeupSamplesNone");
    EXPECT_EQ(picture(), bare);
}

TEST_F(Menus, TheFirstSwapBringsTheBuiltInPartnerOnceAndTakesSkinBeautyOff) {
    launchStill();
    const Bitmap bare = picture();
    // Set to a value other than 0, so that the swap can be seen to clear it.
    ed().valGageMakeupSkinBeauty = 40;
    run("tap strIconMenuSimulation; settle; tap strIconMenuSimulationFaceChange");
    EXPECT_NE(picture(), bare);
    EXPECT_EQ(std::pair(ed().valGageSimulationFaceChange, ed().valGageMakeupSkinBeauty), std::pair(50, 0));
    EXPECT_THAT(shownTexts(), testing::Not(testing::Contains("Photo")));

    // At 0 the swap no longer shows. Entering the panel again must leave it so; another start at
    // 50 would change the picture.
    slide(gageBarNameSimulationChangeFace, 0);
    run("tap back; settle; tap strIconMenuSimulationFaceChange");
    EXPECT_EQ(picture(), bare);
}

TEST_F(Menus, TheSwitchStopsAndRestartsTheHead) {
    launchStill();
    // The two limits lie far apart: under 0.01 in 48 frames counts as still, over 3 in 120 frames
    // as moving.
    EXPECT_LT(travelOf(kChin, 48), 0.01);
    run("tap strIconMenuTopMotion");
    EXPECT_GT(travelOf(kChin, 120), 3);
}

TEST_F(Menus, AnExpressionPlaysAndEndsAndSpeechGoesOn) {
    launchStill();
    open("strIconMenuExpressions");
    const Bitmap calm = picture();
    for (const std::string_view button : {"strIconMenuExpressionsScream", "strIconMenuExpressionsSpeak"}) {
        run(concat("tap ", button));
        EXPECT_GT(travelOf(kChin, 48), 3) << button;
    }
    run("tap strIconMenuExpressionsWink; wait 1000");
    // The name of the last pick outlasts the wink itself, while the face is back to its calm
    // picture.
    EXPECT_EQ(Global.lastPickedExpressionsName, Lang.strIconMenuExpressionsWink);
    EXPECT_EQ(picture(), calm);
}

TEST_F(Menus, ADragReachesEveryValueInAWindowOfAnOddSize) {
    setup.width = 487;
    setup.height = 851;
    launch();
    run("settle; tap strIconMenuSimulation; settle; tap strIconMenuSimulationGoldenRatio; settle");
    // All 201 whole values are tried, as rounding between pixels and values could skip some of
    // them at this width. The ASSERT ends the test at the first one missed.
    for (int value = -100; value <= 100; ++value) {
        slide(gageBarNameSimulationGender, value);
        ASSERT_EQ(ed().valGageSimulationGender, value);
    }
}

TEST_F(Menus, TheDriverRefusesWhatAFingerCannotDo) {
    launch();
    EXPECT_FALSE(driver().run("tap strIconMenuMakeup")) << "the overlay covers it";
    run("settle; tap strIconMenuSimulation; settle; tap strIconMenuSimulationSurgeryEyes; settle");
    // A button from another panel, commands without their arguments, an unknown label, a tile
    // where no tiles are open, and two complete slides to 10 and 51. `driver().run` is called
    // directly because its result is what is tested.
    for (const std::string_view command :
         {"tap strIconMenuMakeup", "tap", "tap nonsense", "slide", "tile 0",
          "slide gageBarNameSimulationSurgeyEyesAsian 10", "slide gageBarNameSimulationSurgeyEyesSize 51",
          "slide gageBarNameSimulationSurgeyEyesSize"}) {
        EXPECT_FALSE(driver().run(command)) << command;
    }
}

}  // namespace
}  // namespace vizlume
