/*
 * Kills the service or the app at a bad moment and checks that the stored files survive and the
 * app can go on from them. The service is stopped by a timer while a request waits for its answer.
 * The app runs as a process of its own, with a file size limit that makes the system kill it in
 * mid-write. That process uses the home directory of the fixture, so a test can save first, let it
 * die, compare the files, and launch again on what is left.
 */
#include <csignal>

#include <sys/resource.h>

#include <QProcess>
#include <QTimer>

#include "app/common/Lang.h"
#include "intake/ModelFiles.h"
#include "intake/Save2History.h"
#include "platform/Files.h"
#include "tests/app/frame/App.h"

namespace vizlume {
namespace {

using namespace testing;

class Killed : public App {
protected:
    Killed() { useRealService(); }

    /// Runs the real program until it dies at the first write that takes a file beyond `room` bytes.
    void dieWriting(rlim_t room, const std::string& commands) {
        QProcess app;
        app.setEnvironment(QProcess::systemEnvironment() << ("VIZLUME_AP_KEY=" + setup.settings.apKey).c_str());
        // Runs in the child between fork and exec, so the limits bind the program to be killed and
        // not the test.
        app.setChildProcessModifier([room] {
            const rlimit files{room, room}, noCore{};
            setrlimit(RLIMIT_FSIZE, &files);
            setrlimit(RLIMIT_CORE, &noCore);
            // An ignored signal stays ignored across exec; the write would then merely fail and
            // the program would live on.
            std::signal(SIGXFSZ, SIG_DFL);
        });
        app.start(ServiceProcess::programBesideThisOne().replace_filename("vizlume-drive").c_str(),
                  {"--home", setup.home.c_str(), "--service", setup.settings.serviceRoot.c_str()});
        app.write(commands.c_str());
        // Ends the input, so the program sees that no more commands follow.
        app.closeWriteChannel();
        ASSERT_TRUE(app.waitForFinished(-1));
        EXPECT_EQ(app.exitStatus(), QProcess::CrashExit);
        // After a crash this holds the number of the signal, which tells the intended death from
        // any other.
        EXPECT_EQ(app.exitCode(), SIGXFSZ) << app.readAllStandardError().toStdString();
    }

    const std::string photograph = *readFile(VIZLUME_PHOTOGRAPH);
};

TEST_F(Killed, TheServiceInMidRequest) {
    launch();
    pickPhoto(photograph);
    const auto stored = contentsOf("storage");
    const Bitmap photo = stage().model()->photo;

    // The clock of the app stands still during a request, but real time runs, and with it this timer.
    host().http().server = [this](const HttpRequest& request) {
        constexpr int kWellBeforeTheAnswer = 10;
        // Goes out of scope with the request and takes the timer along, should the answer come
        // first.
        QObject whileWaiting;
        QTimer::singleShot(kWellBeforeTheAnswer, &whileWaiting, [this] { stopService(); });
        return ScriptedHttp::fetch(request);
    };
    pickPhoto(photograph);
    EXPECT_THAT(takeAlerts(), ElementsAre(Lang.txtNetworkError, Lang.strFailureFaceDetect));
    EXPECT_EQ(stage().model()->photo, photo);
    EXPECT_TRUE(contentsOf("storage") == stored);

    run("tap strIconMenuModelHistory; tile 0; settle");
    EXPECT_THAT(takeAlerts(), IsEmpty()) << "the history needs no service";
}

TEST_F(Killed, TheAppWhileItSavesAFaceToAFullHistory) {
    launch();
    for (size_t set = 0; set < Save2History::kSetsKept; ++set) pickPhoto(portrait);
    const auto stored = contentsOf("storage");
    ASSERT_THAT(stored, SizeIs(3 * Save2History::kSetsKept));

    for (const rlim_t room : {1'000 /* within the record */, 100'000 /* within the photo */}) {
        dieWriting(room, "settle; tap strIconMenuModel; settle; pick " VIZLUME_PHOTOGRAPH
                         "; tap strIconMenuModelPhoto; settle");
        // New remains may lie beside the old files, but none of those may be missing or changed.
        // The comparison needs both sides sorted.
        EXPECT_TRUE(std::ranges::includes(contentsOf("storage"), stored));
    }
    ASSERT_GT(filesIn("storage").size(), stored.size()) << "the save had begun";

    launch();
    run("settle; tap strIconMenuModel; settle; tap strIconMenuModelHistory");
    // Tiles 0 to 5 are the six whole faces; a seventh would be the remains of a broken save.
    EXPECT_FALSE(driver().run("tile 6"));
    run("tile 5; settle");
    pickPhoto(photograph);
    EXPECT_THAT(takeAlerts(), IsEmpty());
    EXPECT_THAT(*listModelFileSets(),
                AllOf(SizeIs(Save2History::kSetsKept), Each(Property(&ModelFileSet::isWhole, true))))
        << "the next save clears the remains away";
}

TEST_F(Killed, TheAppWhileItSavesAPicture) {
    const std::string save = "settle; tap strIconMenuTopCamera; tap strIconMenuShareSave; settle";
    launch();
    run(save);
    const auto saved = contentsOf("pictures");
    ASSERT_THAT(saved, SizeIs(1));

    // The same commands save the same picture again, so half its size falls in the middle of the
    // write.
    dieWriting(saved.begin()->second.size() / 2, save);
    EXPECT_TRUE(contentsOf("pictures") == saved);

    launch();
    run(save);
    // The picture from before and the new one, with nothing left over from the broken save.
    EXPECT_THAT(filesIn("pictures"), SizeIs(2));
}

}  // namespace
}  // namespace vizlume
