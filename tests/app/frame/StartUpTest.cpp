/*
 * Follows the app from launch to the first usable face, then checks the area of the root panel by
 * the colours of a screenshot. The first test moves through time in steps, so its checks depend on
 * their order. The second launches anew for each window size.
 */
#include "app/common/Lang.h"
#include "tests/app/frame/App.h"

namespace vizlume {
namespace {

using namespace testing;

TEST_F(App, StartsBehindTheOverlayAndThenShowsTheFace) {
    launch([](HeadlessHost& host) { host.hasSharing = false; });
    std::vector<std::string> urls;
    for (const HttpRequest& request : host().http().requests) urls.push_back(request.url);
    // The order counts as well: three lists of accessories, then the update check.
    EXPECT_THAT(urls, ElementsAre(EndsWith("=glasses"), EndsWith("=beard"), EndsWith("=variety"),
                                  EndsWith("checkForceUpdate.html")));
    EXPECT_THAT(host().analytics()->reports,
                ElementsAre("exception WARN Main msg=Extension Sharing is not supported on this platform.",
                            "event AdMobExe|ShowOrHide|Show"));

    // The two waits bracket the end of the overlay: still there after 290 ms, gone after 310.
    run("wait 290");
    EXPECT_THAT(shownTexts(), Contains(Lang.strPleaseWait));
    EXPECT_FALSE(driver().run("tap strIconMenuMakeup")) << "the overlay takes the touches";
    // Sent as an event because the overlay would stop a tap, so the handler itself has to refuse.
    driver().ed().dispatchEvt("Clicked_ButtonIcon_Top" + Lang.strIconMenuTopCamera);
    EXPECT_THAT(shownTexts(), Not(Contains(Lang.strIconMenuShareSave))) << "no preview without a picture";

    run("wait 20");
    EXPECT_THAT(shownTexts(), Not(Contains(Lang.strPleaseWait)));
    run("settle");
    EXPECT_FALSE(stage().getImage().empty());
    EXPECT_THAT(takeAlerts(), IsEmpty());
}

TEST_F(App, TheRootPanelCoversExactlyTheScreenBelowTheStatusBar) {
    for (const auto& [width, height, ios] :
         {std::tuple{540, 1170, false}, {375, 812, true}, {768, 1024, true}, {601, 800, false}}) {
        setup.width = width;
        setup.height = height;
        setup.ios = ios;
        launch();
        // Whatever the root panel leaves out stays black. The overlay is on, so nothing that it covers is.
        const Bitmap screen = host().screenshot();
        const auto isCovered = [&](int x, int y) { return redOf(screen.pixel(x, y)) > 40; };
        const int statusBar = ios ? 60 : 0;
        // The outermost columns, where a panel scaled or rounded too narrow would leave black; 601
        // tries an odd width.
        for (const int x : {0, width - 1}) {
            EXPECT_FALSE(isCovered(x, statusBar - 1)) << width;
            EXPECT_TRUE(isCovered(x, statusBar + 1)) << width;
            EXPECT_TRUE(isCovered(x, height - 1)) << width;
        }
    }
}

}  // namespace
}  // namespace vizlume
