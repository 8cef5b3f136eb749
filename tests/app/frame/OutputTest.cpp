/*
 * Tests what leaves the app or arrives from outside: saved pictures, sharing, the banner, the
 * rating prompt and the update check. The headless host records calls, reports, alerts and opened
 * addresses, and the tests read them back after moving its clock. Settings and canned answers have
 * to be in place before `launch()`. Tests that launch several times change `setup` in between,
 * often to cover iOS and the other platforms with the same steps.
 */
#include "app/common/Helpers.h"
#include "app/common/Lang.h"
#include "output/Logo.h"
#include "output/PSavedImage.h"
#include "platform/Files.h"
#include "platform/ImageCodecs.h"
#include "tests/app/frame/App.h"

namespace vizlume {
namespace {

using namespace testing;

// Compares the green channel alone. Both pictures need the same number of pixels, and at least
// one: green differences of 0 and 3 over two pixels give 1.5.
double meanDifference(const Bitmap& one, const Bitmap& other) {
    double sum = 0;
    for (size_t i = 0; i < one.pixels().size(); ++i)
        sum += std::abs(greenOf(one.pixels()[i]) - greenOf(other.pixels()[i]));
    return sum / one.pixels().size();
}

class Output : public App {
protected:
    void openPreview() { run("settle; tap strIconMenuTopCamera"); }
    void closePreview() { host().tap(screens().spSavedImage->closeButton().stageBounds().centre()); }
    /// Keeps the stage from spending minutes of frames on a test of the timers.
    void waitInBackground(int seconds) {
        host().deactivated.emit();
        // `seconds` is a time on the host's clock, not a duration, so successive calls need rising
        // values. From 50001 ms, a call with 140 waits 140000 - 50001 + 1 = 90000 ms; the extra
        // millisecond lets a timer due exactly then fire.
        driver().wait(seconds * 1000 - host().clock().now() + 1);
    }
};

TEST_F(Output, SavesTheEditedFaceAsShown) {
    launch();
    run("settle; tap strIconMenuTopMotion; settle");
    const Bitmap bare = stage().getImage();
    run("tap strIconMenuSimulation; settle; tap strIconMenuSimulationAging; settle; slide gageBarNameSimulationAging "
        "100");
    openPreview();
    // Taken after the preview has opened and settled, with the logo added, to match what the save
    // writes.
    const Bitmap expected = withLogo(stage().getImage());
    run("tap strIconMenuShareSave; wait 90");
    EXPECT_THAT(shownTexts(), AllOf(Contains(Lang.strSavingCameraRoll), Not(Contains(Lang.strSavedCameraRoll))));
    // The second tap falls into the running save, 90 ms in. It must not start another, so 20 ms
    // later there is one file.
    run("tap strIconMenuShareSave; wait 20");
    EXPECT_THAT(shownTexts(), AllOf(Contains(Lang.strSavedCameraRoll), Not(Contains(Lang.strSavingCameraRoll))));
    ASSERT_THAT(filesIn("pictures"), SizeIs(1));
    const Bitmap saved = *decodeImage(*readFile(setup.home + "/pictures/" + filesIn("pictures")[0]));
    ASSERT_EQ(saved.rect(), expected.rect());
    EXPECT_LT(meanDifference(saved, expected), 1.5) << "JPEG's loss";
    // A ratio, so that the edit must show clearly above the loss of the encoding: had the unedited
    // face been saved, this would fail.
    EXPECT_GT(meanDifference(saved, bare), 1.5 * meanDifference(saved, expected));

    closePreview();
    run("tap strIconMenuTopCamera; tap strIconMenuShareSave; wait 2700");
    EXPECT_THAT(filesIn("pictures"), SizeIs(2));
    EXPECT_THAT(shownTexts(), Not(Contains(Lang.strSavedCameraRoll)));
}

TEST_F(Output, AFailedSaveAlertsAndShowsNoBadge) {
    // A plain file under the directory's name makes the save fail.
    ASSERT_TRUE(writeFile(setup.home + "/pictures", "in the directory's place"));
    launch();
    openPreview();
    run("tap strIconMenuShareSave; wait 110");
    EXPECT_THAT(takeAlerts(), ElementsAre(Lang.txtInternalError));
    EXPECT_THAT(shownTexts(), Each(Not(AnyOf(Lang.strSavedCameraRoll, Lang.strSavingCameraRoll))));
    EXPECT_THAT(host().analytics()->reports.back(), StartsWith("fatal ERROR @PSavedImage msg=saveToCameraRoll "));

    // With the obstacle gone a save could succeed, so the next alert comes from closing the
    // preview too early.
    ASSERT_TRUE(deleteFile(setup.home + "/pictures"));
    run("tap strIconMenuShareSave");
    closePreview();
    run("wait 110");
    EXPECT_THAT(takeAlerts(), SizeIs(1)) << "closed before the picture was taken";
    EXPECT_THAT(filesIn("pictures"), IsEmpty());
}

TEST_F(Output, EachShareButtonHandsOverTheSavedImage) {
    for (const bool ios : {true, false}) {
        setup.ios = ios;
        launch();
        openPreview();
        for (const std::string name : {"Facebook", "Twitter", "Weibo", "Email", "Others"})
            run("tap strIconMenuShare" + name);
        std::vector<std::string> targets;
        for (const auto& shared : host().sharing()->shared) {
            targets.push_back(shared.serviceOrFileName);
            EXPECT_EQ(shared.message, Lang.strShareCreatedBy);
            EXPECT_EQ(shared.picture, screens().spSavedImage->getBitmapDataWithLogo());
        }
        EXPECT_THAT(targets, ElementsAre("FACEBOOK", "TWITTER", "SINAWEIBO", "SMS",
                                         "VizlumeCreated_" + GetDate::getDateNow(host().clock()) + ".jpg"));

        // With no generic sharing the tap ends in an alert, and the list keeps the five entries
        // from before.
        host().sharing()->generic = false;
        run("tap strIconMenuShareOthers");
        EXPECT_THAT(takeAlerts(), ElementsAre(Lang.txtNotAvailableError));
        EXPECT_THAT(host().sharing()->shared, SizeIs(5));
    }
}

TEST_F(Output, TheBannerKeepsItsScheduleAndReportsItsTrouble) {
    setup.settings.bannerUnitId = setup.settings.analyticsPropertyId = {"for iOS", "for the rest"};
    for (const bool ios : {true, false}) {
        setup.ios = ios;
        launch();
        waitInBackground(50);
        // From here on the banner's calls fail, yet the schedule must hold: shown at 5 s, then
        // refreshed every 45 s, at 50, 95 and 140.
        host().banner()->outcome = Failure{"broken"};
        host().banner()->failedToReceive.emit("no fill");
        waitInBackground(140);
        EXPECT_THAT(host().banner()->calls, ElementsAre("show 5", "refresh 50", "refresh 95", "refresh 140"));
        EXPECT_THAT((std::array{host().banner()->unit, host().analytics()->property}),
                    Each(ios ? "for iOS" : "for the rest"));
        EXPECT_TRUE(host().analytics()->collectsAdId);
        EXPECT_THAT(host().analytics()->reports,
                    IsSupersetOf({"exception WARN AdMobExe msg=onFailedReceiveAd  reason:no fill",
                                  "fatal ERROR AdMobExe msg=broken"}));
    }
    launch([](HeadlessHost& host) { host.hasBanner = false; });
    waitInBackground(100);
    // One report in 100 s, though several refreshes would have fallen due in that time.
    EXPECT_THAT(host().analytics()->reports, Contains("exception WARN AdMobExe msg=AdMob is not supported.").Times(1));
}

TEST_F(Output, TheRatingPromptComesOnceAndAYesEndsTheBanner) {
    const std::string home = setup.home;
    setup.settings.storeId = {"42", "app.id"};
    for (const auto& [ios, agrees] : {std::pair{true, true}, {false, true}, {true, false}, {false, false}}) {
        setup.ios = ios;
        setup.home = home + (agrees ? "/yes" : "/no");
        launch();
        // The alert has to stay open, since the test presses the button itself.
        driver().answersAlerts = false;
        waitInBackground(599);
        EXPECT_THAT(takeAlerts(), IsEmpty());
        waitInBackground(600);
        ASSERT_THAT(takeAlerts(), ElementsAre(HasSubstr("\n\n*For a limited time*\n")));
        host().alerts().press(agrees ? 0 : 1);
        EXPECT_EQ(host().analytics()->reports.back(), agrees ? "event RateMe|Yes" : "event RateMe|No");
        const std::string page = ios ? setup.settings.iosReviewPage + "42" : "market://details?id=app.id&reviewId=0";
        // The parentheses matter: `agrees` is the count, so a yes expects one opened page and a no
        // expects none.
        EXPECT_EQ(host().openedUrls, std::vector(agrees, page));
        waitInBackground(700);
        // After a no the refreshes go on, the last at 5 + 15 * 45 = 680 s; after a yes nothing
        // follows the removal at 600 s.
        EXPECT_EQ(host().banner()->calls.back(), agrees ? "destroy 600" : "refresh 680");

        // A second launch with the same setup must remember the answer: no prompt again, and no
        // banner call at all after a yes.
        launch();
        waitInBackground(700);
        EXPECT_THAT(takeAlerts(), IsEmpty());
        EXPECT_EQ(host().banner()->calls.empty(), agrees);
        EXPECT_EQ(host().analytics()->reports.front(),
                  agrees ? "event AdMobExe|ShowOrHide|Hide" : "event AdMobExe|ShowOrHide|Show");
    }
}

TEST_F(Output, AnOutdatedVersionIsStopped) {
    // The variable is needed just while the service is set up, and is removed at once so that
    // later tests do not inherit it.
    setenv("VIZLUME_MIN_VERSION", "999.0", 1);
    useRealService();
    unsetenv("VIZLUME_MIN_VERSION");
    for (const bool ios : {true, false}) {
        setup.ios = ios;
        launch();
        run("wait 60");
        // `Each` also holds for an empty list, hence the demand for at least one alert.
        EXPECT_THAT(takeAlerts(), AllOf(Each(Lang.txtForceUpdate), SizeIs(Not(0))));
        EXPECT_THAT(host().alerts().shown[0].buttons, ElementsAre(ios ? "" : "OK"));
        // On iOS the alert stays open and the app keeps running behind it; elsewhere it closes and
        // the app exits.
        EXPECT_EQ(host().alerts().isOpen(), ios);
        EXPECT_EQ(host().hasExited, !ios);
    }
}

TEST_F(Output, AnyOtherAnswerToTheUpdateCheckLetsTheAppRun) {
    for (const HttpAnswer& answer :
         {HttpAnswer("<r><flag>TRUE</flag></r>"), HttpAnswer("true"), HttpAnswer(Failure{"down"})}) {
        answers["checkForceUpdate"] = answer;
        launch();
        run("wait 10");
        EXPECT_THAT(takeAlerts(), IsEmpty());
        // `!answer` serves as the count: 1 for the failure, 0 for the two answers that arrived.
        EXPECT_THAT(host().analytics()->reports,
                    Contains("exception WARN @CheckForceUpdate msg=onIoErrorEvent").Times(!answer));
    }
}

}  // namespace
}  // namespace vizlume
