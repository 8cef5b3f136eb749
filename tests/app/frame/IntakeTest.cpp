/*
 * Follows a picture from the photo library, the camera or the history through decoding, upright
 * turning and face detection to the stage and the saved files. Tests that call useRealService
 * check what detection finds; the others script the answers or replace the server to reach the
 * failures. A picture that is taken leaves a photo, a thumbnail and a record in the home
 * directory, so the file counts go up in threes, and a failed detection must leave both files and
 * model as they were.
 */
#include "app/common/Lang.h"
#include "menus/PMenuBottomContena.h"
#include "platform/Canvas.h"
#include "platform/Files.h"
#include "tests/app/frame/App.h"
#include "tests/support/CannedServer.h"
#include "tests/support/FullDisk.h"
#include "tests/support/Jpeg.h"

namespace vizlume {
namespace {

using namespace testing;
using Permission = ScriptedPictureSource::Permission;

class Intake : public App {
protected:
    // A reference into the current model, so tests copy the photo before a step that replaces the
    // model or launches again.
    const Bitmap& modelPhoto() { return stage().model()->photo; }
    std::optional<PanelName> panel() { return screens().spMenuBottomContena->shownPanel(); }
    // Starts from the base menu and ends where the sources of the partner's photo are offered.
    void openSwapSources() {
        run("tap strIconMenuSimulation; settle; tap strIconMenuSimulationFaceChange; settle; tap strChange; settle");
    }
    const std::string photograph = *readFile(VIZLUME_PHOTOGRAPH);
};

TEST_F(Intake, APhotographComesAliveAndIsThereAfterARestart) {
    useRealService();
    launch();
    pickPhoto(photograph);
    EXPECT_EQ(panel(), PanelName::PMenuBottom);
    EXPECT_NEAR(stage().model()->faceLength, 200, 25);
    const Bitmap photo = modelPhoto();
    const auto rest = stage().model()->rest;
    const Bitmap frame = stage().getImage();
    // The motion runs after a launch, so a living face must look different by then.
    run("wait 700");
    EXPECT_NE(stage().getImage(), frame);
    EXPECT_THAT(host().analytics()->reports,
                IsSupersetOf({"event time|requestFaceDetect|0", "event Main|onComplete_ipPhotoSelect|Success",
                              "event time|onComplete_ipPhotoSelect|0"}));

    launch();
    run("settle; tap strIconMenuModel; settle; tap strIconMenuModelHistory; tile 0; settle");
    EXPECT_EQ(modelPhoto(), photo);
    // Exact equality, so the record has to come back from its file without loss.
    EXPECT_EQ(stage().model()->rest.positions, rest.positions);
    EXPECT_THAT(takeAlerts(), IsEmpty());
}

TEST_F(Intake, APhotographBecomesThePartnerFreshOrFromTheHistory) {
    useRealService();
    // The order matters: the first pass stores the photo that the second finds as tile 0 of the
    // history, because both launches share the home.
    for (const char* source :
         {"tap strIconMenuSimulationFaceChangeModelPhoto", "tap strIconMenuSimulationFaceChangeModelHistory; tile 0"}) {
        launch();
        // With the motion stopped, a change in the stage's picture comes from the partner.
        run("settle; tap strIconMenuTopMotion");
        openSwapSources();
        const Bitmap model = modelPhoto();
        const Bitmap withBuiltInPartner = stage().getImage();
        const Bitmap builtInIcon = Global.bmdIconFaceChange;
        host().picker().next = photograph;
        run(source + std::string("; settle"));
        EXPECT_EQ(panel(), PanelName::PMenuBottomSimulationFaceChange);
        EXPECT_EQ(modelPhoto(), model);
        EXPECT_EQ(driver().ed().valGageSimulationFaceChange, 50);
        EXPECT_NE(Global.bmdIconFaceChange, builtInIcon);
        EXPECT_NE(stage().getImage(), withBuiltInPartner);
        // Still three after the second pass, as a partner from the history is not stored again.
        EXPECT_THAT(filesIn("storage"), SizeIs(3));
    }
}

TEST_F(Intake, ATurnedPhotographIsDetectedUpright) {
    useRealService();
    launch();
    const Bitmap upright = *decodeImage(photograph);
    const double w = upright.width(), h = upright.height();
    // Each matrix lays the upright pixels out as a file with that orientation stores them. For 6
    // the corner 0, 0 goes to 0, w, the bottom left of a picture h wide and w high.
    const std::pair<int, Matrix> turns[] = {
        {3, {-1, 0, 0, -1, w, h}}, {6, {0, -1, 1, 0, 0, w}}, {8, {0, 1, -1, 0, h, 0}}};
    for (const auto& [orientation, turn] : turns) {
        Bitmap stored = orientation == 3 ? Bitmap(w, h) : Bitmap(h, w);
        Canvas(stored).drawBitmap(upright, turn);
        pickPhoto(encodeOrientedJpeg(stored, orientation));
        // A quarter turn swaps the stored sides, and the size of the face follows them: a photo 3
        // wide and 4 high would give 200 * 3 / 4 = 150.
        EXPECT_NEAR(stage().model()->faceLength, orientation == 3 ? 200 : 200 * w / h, 25) << orientation;
        EXPECT_NEAR(stage().model()->tilt, 0, 0.15) << orientation;
    }
    EXPECT_THAT(takeAlerts(), IsEmpty());
    // Three picks of three files.
    EXPECT_THAT(filesIn("storage"), SizeIs(9));
}

TEST_F(Intake, APhotographOfFiftyMegapixelsIsReducedAndComesAlive) {
    useRealService();
    setup.ios = true;
    launch();
    // 6600 x 7734 is 51 million pixels, about 204 MB at four bytes each.
    pickPhoto(encodeJpeg(decodeImage(photograph)->resized(6600, 7734)));
    EXPECT_THAT(takeAlerts(), IsEmpty());
    EXPECT_NEAR(stage().model()->faceLength, 500, 70) << "at a height of 1600";
    EXPECT_THAT(host().statusBar()->styles, ElementsAre(2, 2)) << "light at the start, and again after the picker";
}

TEST_F(Intake, TheCameraAsksForPermissionExceptOnIos) {
    // The order matters: the two cases in which the camera stays closed still count three files,
    // which the granted case before them left in storage. The iOS case saves to documents.
    const std::tuple<bool, Permission, bool> cases[] = {{true, Permission::WillRefuse, true},
                                                        {false, Permission::WillGrant, true},
                                                        {false, Permission::WillRefuse, false},
                                                        {false, Permission::CannotAsk, false}};
    useRealService();
    for (const auto& [ios, permission, opens] : cases) {
        setup.ios = ios;
        launch();
        host().camera().permission = permission;
        host().camera().next = photograph;
        run("settle; tap strIconMenuModel; settle; tap strIconMenuModelCamera; settle");
        const auto& reports = host().analytics()->reports;
        // `opens` counts as 0 or 1, here and in Times below.
        EXPECT_EQ(host().camera().timesOpened, opens);
        EXPECT_THAT(reports, Contains("event Main|onComplete_spSelectModelCamera|Success").Times(opens));
        EXPECT_THAT(reports, Contains(StartsWith("exception WARN @PSelectModelCamera msg=requestPermission"))
                                 .Times(permission == Permission::CannotAsk));
        EXPECT_THAT(filesIn(ios ? "documents" : "storage"), SizeIs(3));
        EXPECT_THAT(takeAlerts(), IsEmpty());
    }
}

TEST_F(Intake, AFailedDetectionAlertsAndChangesNothing) {
    launch();
    // Gives the failures below a model and files that they must leave alone.
    pickPhoto(portrait);
    const Bitmap photo = modelPhoto();
    const auto files = filesIn("storage");
    EXPECT_THAT(host().http().requests.back().url,
                EndsWith("ap4vizlume/faceDetect2.php?ap_key=vizlume&appVersion=" + Global.appVersion +
                         "&language=en&deviceLanguage=en-US&os=Android%2014"));

    LandmarkRecord farAway = face;
    // One landmark far outside the picture has to spoil the whole record.
    farAway.points[30].x = 1e6;
    const std::string noFace = Lang.strFailureFaceDetect;
    const std::pair<HttpAnswer, std::vector<std::string>> cases[] = {
        {std::string(), {noFace}},
        {std::string("<result>invalid</result>\n"), {noFace}},
        {std::string("<html><body>Busy</body></html>"), {noFace}},
        {farAway.toXml(), {noFace}},
        {LandmarkRecord().toXml(), {noFace}},
        {face.toXml().substr(0, 500), {Lang.txtInternalError, noFace}},
        {Failure{"HTTP status 500"}, {Lang.txtNetworkError, noFace}},
    };
    // The order of the alerts counts: first the cause, where there is one to tell, then the
    // missing face. A record cut off after 500 characters is broken XML and brings the internal
    // error, while an empty answer or whole markup without a usable face brings just the second
    // alert.
    for (const auto& [answer, alerts] : cases) {
        answers["faceDetect2"] = answer;
        pickPhoto(portrait);
        EXPECT_EQ(takeAlerts(), alerts);
        EXPECT_EQ(modelPhoto(), photo);
        EXPECT_EQ(filesIn("storage"), files);
    }
    const auto& reports = host().analytics()->reports;
    EXPECT_THAT(reports, Contains("event Main|onComplete_ipPhotoSelect|Failed").Times(std::size(cases)));
    EXPECT_THAT(reports, IsSupersetOf({"fatal ERROR @RequestFaceDetect msg=不正なアクセス(URLパラメータが不正)\u3000",
                                       "exception WARN @RequestFaceDetect msg=onIoErrorEvent_Network"}));
}

TEST_F(Intake, AnErrorStatusAStalledHostAndAnUntrustedOneAreNetworkErrors) {
    launch();
    pickPhoto(portrait);
    const Bitmap photo = modelPhoto();
    const auto files = filesIn("storage");
    // Each answer holds a good face, which must not be taken.
    const auto answer = [&](const std::string& status) {
        const std::string record = face.toXml();
        return QByteArray::fromStdString("HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(record.size()) +
                                         "\r\n\r\n" + record);
    };
    const CannedServer servers[] = {CannedServer(answer("503 Busy")), CannedServer(""),
                                    CannedServer(answer("200 OK"), CannedServer::Security::SelfSigned)};
    // From here on requests really go out, with a limit of 1000 ms that ends the wait for the
    // silent server.
    host().http().server = [](const HttpRequest& request) { return ScriptedHttp::fetch(request, 1000); };
    for (const CannedServer& server : servers) {
        // The app's requests follow this address, so no new launch is needed to change servers.
        Global.myDomain = server.url();
        pickPhoto(portrait);
        EXPECT_THAT(takeAlerts(), ElementsAre(Lang.txtNetworkError, Lang.strFailureFaceDetect)) << server.url();
        EXPECT_EQ(modelPhoto(), photo);
        EXPECT_EQ(filesIn("storage"), files);
    }
}

TEST_F(Intake, PickerTroubleIsSilentOrAnInternalError) {
    launch();
    const auto& reports = host().analytics()->reports;
    pickPhoto("not a picture");
    EXPECT_THAT(reports,
                IsSupersetOf<Matcher<std::string>>({"fatal ERROR @PSelectModelCommmon msg=onIoErrorEvent",
                                                    StartsWith("fatal ERROR @PSelectModelAlbum msg=readExif ")}));
    host().camera().supported = false;
    // The second tap on the photo button comes while the picker is open and must not count: one
    // opening is from pickPhoto above and one from here.
    run("tap strIconMenuModelCamera; tap strIconMenuModelPhoto; tap strIconMenuModelPhoto; settle");
    EXPECT_EQ(host().picker().timesOpened, 2) << "one picker at a time";
    EXPECT_THAT(reports, Contains("exception WARN @PSelectModelCamera msg=CameraNotAvailable"));
    EXPECT_THAT(takeAlerts(), IsEmpty());

    host().picker().next = Failure{"gone"};
    run("tap strIconMenuModelPhoto; settle");
    EXPECT_THAT(takeAlerts(), ElementsAre(Lang.txtInternalError));

    // The picture takes longer than the app waits. At 6100 ms the alert is already there, and 1000
    // ms later, past the 7000, the picture has arrived after all.
    host().picker().loadingTime = 7000;
    host().picker().next = portrait;
    run("tap strIconMenuModelPhoto; wait 6100");
    EXPECT_THAT(takeAlerts(), ElementsAre(Lang.txtInternalError));
    run("wait 1000; settle");
    EXPECT_THAT(filesIn("storage"), SizeIs(3)) << "a late picture is still taken";
}

TEST_F(Intake, AFailedSaveAlertsLeavesNothingAndStillShowsTheFace) {
    launch();
    pickPhoto(portrait);
    const auto files = filesIn("storage");
    const int firstLength = stage().model()->faceLength;
    // The script answers with `face` as it is now, so the second pick yields a longer face, which
    // tells the new one from the old.
    face.points[0].x -= 3;
    const FullDisk disk(20'000);  // room for the record, but not for the photo
    pickPhoto(portrait);
    EXPECT_THAT(takeAlerts(), ElementsAre(Lang.txtInternalError));
    // The record that still found room must be gone again once the photo has failed.
    EXPECT_EQ(filesIn("storage"), files);
    EXPECT_GT(stage().model()->faceLength, firstLength);
}

TEST_F(Intake, TheHistoryCopesWithDamageAndClearsOnlyItsOwnFiles) {
    // Puts .png into the directory part of the paths, so that a match on the whole path in place
    // of the file name would show.
    setup.home += "/my_img_.png/_imgorg_";
    launch();
    run("settle; tap strIconMenuModel; settle; tap strIconMenuModelHistory");
    EXPECT_THAT(shownTexts(),
                AllOf(Contains(Lang.strPHistoryModelRecentHistoryNotFound), Not(Contains(Lang.strClear))));
    // Leaves the empty history, since pickPhoto needs the base menu or the Model panel.
    run("tap 984 208");
    for (int i = 0; i < 3; ++i) pickPhoto(portrait);
    const Bitmap photo = modelPhoto();
    const auto files = filesIn("storage");  // three photos, three thumbnails, three records
    ASSERT_TRUE(writeFile(setup.home + "/storage/" + files[0], "damaged"));
    ASSERT_TRUE(writeFile(setup.home + "/storage/" + files[4], "damaged"));
    // The settings file shares the directory with the pictures, and clearing the history must
    // spare it.
    ASSERT_TRUE(writeFile(setup.home + "/storage/parameters", "<data/>"));

    const std::string openHistory = "tap strIconMenuModel; settle; tap strIconMenuModelHistory";
    run(openHistory + "; tile 0; settle");
    EXPECT_THAT(takeAlerts(), ElementsAre(Lang.txtInternalError, Lang.txtInternalError)) << "a thumbnail, then a photo";
    EXPECT_EQ(modelPhoto(), photo);
    run(openHistory + "; tile 1; settle");
    // Opening the history accounts for one alert, the damaged thumbnail, so tile 1 itself must
    // open without trouble.
    EXPECT_THAT(takeAlerts(), SizeIs(1));

    run(openHistory + "; tap strClear");
    EXPECT_THAT(filesIn("storage"), ElementsAre("parameters"));
    // Goes to the driver directly, because App::run would throw on the failure that is expected
    // here: no tile is left to tap.
    EXPECT_FALSE(driver().run("tile 0"));
}

}  // namespace
}  // namespace vizlume
