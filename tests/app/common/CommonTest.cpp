/*
 * Checks what the app learns about its screen, device and language, and the services that rest on
 * it: the event hub, the settings store, the waiting overlay and its spinner. Results land in the
 * shared objects Global and Lang, which outlive a test, so the tests that read them first fill
 * them through fitVisibleArea, recordDeviceFacts or the Started fixture. HeadlessHost plays the
 * device, and its clock moves on through advance.
 */
#include <set>

#include <gmock/gmock.h>

#include <QDateTime>

#include "app/common/DeviceFacts.h"
#include "app/common/Global.h"
#include "app/common/Helpers.h"
#include "app/common/HubList.h"
#include "app/common/Lang.h"
#include "app/common/LoadingPicture.h"
#include "app/common/PWaitingAnalysing.h"
#include "app/common/dNativeApplication.h"
#include "app/common/dSharedObject.h"
#include "platform/Files.h"
#include "platform/headless/HeadlessHost.h"
#include "tests/support/FullDisk.h"

namespace vizlume {
namespace {

using testing::ElementsAre;

TEST(VisibleArea, IsTheDesignAreaGrownToTheScreensShape) {
    // The design is 640 x 960, and the side with room to spare grows. 768 x 1024 is wider than
    // 2:3, so the width becomes 960 * 768 / 1024 = 720 and the start -(720 - 640) / 2 = -40, which
    // keeps the design centred.
    const std::array<int, 6> cases[] = {
        {640, 1136, 640, 1136, 0, -88}, {768, 1024, 720, 960, -40, 0}, {1080, 1920, 640, 1138, 0, -89},
        {1080, 1620, 640, 960, 0, 0},   {750, 1125, 640, 961, 0, 0},
    };
    for (const auto& [x, y, width, height, startX, startY] : cases) {
        fitVisibleArea(640, 960, x, y);
        EXPECT_EQ(std::tie(Global.stageWidth, Global.stageHeight, Global.stageStartX, Global.stageStartY),
                  std::tie(width, height, startX, startY));
    }
}

TEST(DeviceFacts, DifferBetweenIosAndTheRest) {
    for (const bool ios : {true, false}) {
        HeadlessHost host({.language = "ja-JP", .ios = ios});
        // The fraction makes the rounding to a whole number show.
        host.statusBar()->points = 20.5;
        recordDeviceFacts(host);
        EXPECT_EQ(Global.statusBarHeight, ios ? 62 : 0);
        EXPECT_EQ(host.statusBar()->styles, ios ? std::vector{2} : std::vector<int>());
        EXPECT_EQ(Global.dirModels, host.home() + (ios ? "/documents" : "/storage"));
        EXPECT_EQ(Global.font, "_ゴシック");
        EXPECT_NE(Lang.strBack, "Back");
    }
}

TEST(Lang, TheTagChoosesTheTable) {
    // The script outranks the region, so zh-Hant-CN gives zh, and its case is ignored. The
    // language part must be in lower case: ZH-CN and JA fall back to en.
    const std::pair<const char*, const char*> cases[] = {
        {"zh-CN", "ch"},      {"zh-Hans", "ch"}, {"zh-HANS-CN", "ch"}, {"zh-TW", "zh"},
        {"zh-Hant-CN", "zh"}, {"ZH-CN", "en"},   {"ko-KR", "kr"},      {"pt-BR", "pt"},
        {"it-IT", "en"},      {"JA", "en"},      {"", "en"},
    };
    for (const auto& [tag, code] : cases) EXPECT_EQ(chooseLanguage(tag), code) << tag;
}

TEST(Helpers, StampAndReplace) {
    // 09:05:02.900 plus 100 ms reaches 09:05:03, so the stamp must follow the host's clock.
    HeadlessHost host({.launchTime = QDateTime({2024, 1, 7}, {9, 5, 2, 900}).toMSecsSinceEpoch()});
    host.advance(100);
    EXPECT_EQ(GetDate::getDateNow(host.clock()), "20240107090503");
    // Matches are taken from the left without overlap, so aaa becomes b and a left-over a.
    EXPECT_EQ(StrReplace::replace("aaa-aa", "aa", "b"), "ba-b");
}

class Started : public testing::Test {
protected:
    Started() { recordDeviceFacts(host); }
    HeadlessHost host;
};

TEST_F(Started, TheHubPassesOnListedNamesAtOnce) {
    const std::vector<std::string> names = hubList();
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), 121u);

    ED ed(host);
    std::string calls;
    ed.addEventListener("_Changed_Gage_gageBarNameSimulationAging", [&] { calls += "aging "; });
    // The nested dispatch must finish before this listener goes on; a hub that queued would give
    // loaded before aging.
    ed.addEventListener("_Finished_Load_Model", [&] {
        ed.dispatchEvt("Changed_Gage_gageBarNameSimulationAging");
        calls += "loaded";
    });
    // The hub adds the leading underscore itself, so of these four names just the last reaches a
    // listener.
    for (const char* name : {"", "finished_load_model", "_Finished_Load_Model", "Finished_Load_Model"})
        ed.dispatchEvt(name);
    EXPECT_EQ(calls, "aging loaded");
}

TEST_F(Started, ReportsGoToTheTrackerIfThereIsOne) {
    RecordingAnalytics& tracker = *host.analytics();
    tracker.refusesAdId = true;
    for (const bool supported : {false, true}) {
        // The pass without a tracker must add nothing, so the six reports below come from the
        // second pass.
        host.hasAnalytics = supported;
        ED ed(host);
        ed.GAT_Event("a", "b");
        ed.GAT_Event("a", "b", "");
        ed.GAT_Event("a", "b", {}, 3);
        ed.enableAdIdCollection();

        const Subscriptions hooks = dNativeApplication::execute(ed);
        host.deactivated.emit();
        EXPECT_EQ(host.clock().frameRate(), 0.01);
        host.activated.emit();
        EXPECT_EQ(host.clock().frameRate(), 24);
    }
    EXPECT_THAT(tracker.reports, ElementsAre("event a|b", "event a|b|", "event a|b=3",
                                             "fatal ERROR @ED msg=enableAdIdCollection failured.\u3000",
                                             "view DEACTIVATE", "view ACTIVATE"));
}

TEST_F(Started, SettingsKeepTheirTypesAndSurviveFailures) {
    dSharedObject store("parameters");
    store.data = {{"count", 2.0}, {"flag", false}};
    // Made before the flush and still empty after it, since a store reads its file when it is
    // made.
    const dSharedObject earlier("parameters");
    ASSERT_TRUE(store.flush());
    EXPECT_TRUE(earlier.data.empty());
    EXPECT_EQ(dSharedObject("parameters").data, store.data);
    {
        // Eight bytes of room make the flush fail, and the file of the first flush must survive
        // that.
        const FullDisk disk(8);
        store.data["count"] = 3.0;
        EXPECT_FALSE(store.flush());
    }
    EXPECT_EQ(dSharedObject("parameters").number("count"), 2);

    ASSERT_TRUE(writeFile(host.home() + "/storage/parameters", "<data><count>2\xFF"));
    EXPECT_TRUE(dSharedObject("parameters").data.empty());
}

TEST_F(Started, TheOverlayFitsThePhotoTakesTouchesAndTurnsItsSpinner) {
    host.screen().drawing().fill(Path::rect(Global.visibleArea()), Color{0xFFFFFF});
    auto& overlay = host.screen().add<PWaitingAnalysing>(host.clock());
    overlay.showImage(Bitmap(2000, 1000, makePixel(0xFF0000)));
    const Bitmap shown = host.screenshot();
    // On 1080 x 1920 the photo leaves 54 at the left and 717 at the top, so 55, 718 is just inside
    // it. Outside, the white backdrop is dimmed to 179.
    EXPECT_EQ(greenOf(shown.pixel(55, 718)), 0);  // 972 x 486, centred
    EXPECT_NEAR(greenOf(shown.pixel(52, 718)), 179, 1);
    EXPECT_NEAR(greenOf(shown.pixel(55, 715)), 179, 1);
    EXPECT_EQ(host.screen().hitTest({5, 1900})->parent(), &overlay);

    host.advance(50);
    EXPECT_NE(host.screenshot(), shown);
    overlay.hideImage();
    // Draws the hiding itself, so that a need to render after the next step could come from the
    // spinner alone.
    static_cast<void>(host.screenshot());
    host.advance(50);
    EXPECT_FALSE(host.screen().needsRender()) << "a hidden spinner costs no drawing";
    overlay.setVisible(true);
    EXPECT_NEAR(greenOf(host.screenshot().pixel(55, 718)), 179, 1);
}

TEST(LoadingPicture, TheRampRunsCounterClockwiseAndEndsAtTheTop) {
    const Bitmap ring = LoadingPicture({36, 12, 6, 12, 0x666666, 0xFFFFFF}).rasterised({-40, -40, 80, 80});
    // The centre is pixel 40, 40. On the ramp from 0x66 to 0xFF the left stands at (138 - 102) /
    // 153 = 0.24, a quarter turn from the top, and the top at 0.94, near the end.
    EXPECT_EQ(ring.pixel(40, 10), makePixel(0xF6F6F6));
    EXPECT_EQ(ring.pixel(10, 40), makePixel(0x8A8A8A));
}

}  // namespace
}  // namespace vizlume
