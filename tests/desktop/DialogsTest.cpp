/*
 * Opens the app's file and alert dialogs on a window and works them through their own widgets,
 * then checks which Qt translation goes with each language. The tests look the dialogs up as
 * visible children of the window, press their buttons and read the answers from callbacks. The
 * fixture waits until the window is exposed before a test begins.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QWindow>

#include "platform/Files.h"
#include "platform/desktop/Dialogs.h"
#include "platform/desktop/QtTranslation.h"

namespace vizlume {
namespace {

// Processes events between tries, since nothing on the screen changes while the event loop stands
// still. Gives up after 60 seconds.
template <class Condition>
bool comesTrue(const Condition& condition) {
    for (const QDeadlineTimer patience(60'000); !patience.hasExpired(); QCoreApplication::processEvents()) {
        if (condition()) return true;
    }
    return false;
}

/// The dialog of this type that is on the screen; closed ones may linger until they are deleted.
template <class Dialog>
Dialog* shown(QWidget& window) {
    for (Dialog* dialog : window.findChildren<Dialog*>()) {
        if (dialog->isVisible()) return dialog;
    }
    return nullptr;
}

// Resolves symbolic links, so a temporary directory reached through a link compares equal to its
// real path.
QString canonical(const QString& path) {
    return QFileInfo(path).canonicalFilePath();
}

/// A window as the app opens it, on the screen.
class DesktopDialogs : public testing::Test {
protected:
    void SetUp() override {
        window.show();
        ASSERT_TRUE(comesTrue([&] { return window.windowHandle()->isExposed(); }));
    }

    // Stands before the window, which is built from it and so has to be destroyed first.
    Screen screen{1080, 1920};
    Window window{screen};
};

TEST_F(DesktopDialogs, ThePhotoDialogOpensInThePicturesThenWhereTheLastPhotoCameFrom) {
    const QTemporaryDir home;
    const QString pictures = home.filePath("pictures");  // not made yet, as in a new home
    const QString album = home.filePath("album");
    ASSERT_TRUE(writeFile(album.toStdString() + "/face.png", "the photo's bytes"));
    FilePicker picker(window, pictures);
    std::string loaded;
    int cancelled = 0;
    // Kept outside the lambda, so the subscription outlives the call that opens the dialog; the
    // next opening replaces it.
    Subscription pick;
    const auto open = [&] {
        pick = picker.open({.cancelled = [&] { ++cancelled; },
                            .failed = [](const Failure& failure) { ADD_FAILURE() << failure.message; },
                            .chosen = [] {},
                            .loaded = [&](const std::string& bytes) { loaded = bytes; }});
        QFileDialog* dialog = shown<QFileDialog>(window);
        EXPECT_TRUE(dialog);
        return dialog;
    };

    QFileDialog* dialog = open();
    EXPECT_EQ(canonical(dialog->directory().path()), canonical(pictures));
    dialog->reject();
    EXPECT_EQ(cancelled, 1);

    dialog = open();
    EXPECT_EQ(canonical(dialog->directory().path()), canonical(pictures));
    dialog->selectFile(album + "/face.png");
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open)->click();
    EXPECT_EQ(loaded, "the photo's bytes");

    dialog = open();
    // Choosing a photo moved the start to its folder; the cancelled opening before it had not.
    EXPECT_EQ(canonical(dialog->directory().path()), canonical(album));
    dialog->reject();

    // With the remembered folder gone, the picker has to fall back to the pictures.
    ASSERT_TRUE(QDir(album).removeRecursively());
    dialog = open();
    EXPECT_EQ(canonical(dialog->directory().path()), canonical(pictures));
    dialog->reject();
    // Openings one, three and four were cancelled; the second chose a file.
    EXPECT_EQ(cancelled, 3);
}

TEST_F(DesktopDialogs, AnAlertsTextIsSizedWithTheWindowAndStaysReadableInASmallOne) {
    struct Case {
        QSize window;
        int fewestPixels, mostPixels;
    };
    // The text follows the scale of the stage: about 40 pixels at full size and 20 at half. A
    // quarter would make 10, but at least 12 is asked for, so the size has to stop shrinking
    // before that.
    for (const Case& sized : {Case{{1080, 1920}, 36, 44},
                              Case{{1600, 1920}, 36, 44},  // the stage is as high as the window, with bars beside it
                              Case{{540, 960}, 18, 22}, Case{{270, 480}, 12, 16}}) {
        window.resize(sized.window);
        MessageBoxAlerts alerts(window);
        int answer = -1;
        const Subscription alert =
            alerts.show({"Title", "The text of the alert", {"Yes", "No"}}, [&](int button) { answer = button; });
        ASSERT_TRUE(comesTrue([&] { return shown<QMessageBox>(window); }));
        QMessageBox& box = *shown<QMessageBox>(window);
        const auto labels = box.findChildren<QLabel*>();
        const auto text = std::ranges::find(labels, "The text of the alert", &QLabel::text);
        ASSERT_NE(text, labels.end());
        EXPECT_GE((*text)->fontInfo().pixelSize(), sized.fewestPixels) << sized.window.width();
        EXPECT_LE((*text)->fontInfo().pixelSize(), sized.mostPixels) << sized.window.width();
        EXPECT_EQ(box.buttons().first()->fontInfo().pixelSize(), (*text)->fontInfo().pixelSize());

        // The answer is the button's index in the list passed to show, so "No" gives 1.
        box.buttons().at(1)->click();
        EXPECT_EQ(answer, 1);
    }
}

TEST(QtTranslation, FollowsTheLanguageThatTheAppShows) {
    // An empty name stands for no translation. Chinese is decided by script or region: Hans and CN
    // lead to zh_CN, while Hant, TW and HK lead to zh_TW.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"en", ""},
        {"en-GB", ""},
        {"it-IT", ""},  // The app has no Italian texts and shows English ones.
        {"ja", "qtbase_ja"},
        {"ja-JP", "qtbase_ja"},
        {"zh-Hans", "qtbase_zh_CN"},
        {"zh-Hans-SG", "qtbase_zh_CN"},
        {"zh-CN", "qtbase_zh_CN"},
        {"zh-Hant", "qtbase_zh_TW"},
        {"zh-TW", "qtbase_zh_TW"},
        {"zh-HK", "qtbase_zh_TW"},
        {"ko", "qtbase_ko"},
        {"ko-KR", "qtbase_ko"},
        {"th", "qtbase_th"},
        {"es-MX", "qtbase_es"},
        {"ar", "qtbase_ar"},
        {"pt", "qtbase_pt_BR"},
        {"pt-PT", "qtbase_pt_BR"},
        {"ru", "qtbase_ru"},
        {"fr-CA", "qtbase_fr"},
        {"de", "qtbase_de"},
    };
    for (const auto& [tag, name] : cases) EXPECT_EQ(qtTranslationName(tag), name) << tag;
}

/// The label of the file dialog's button that closes it without a file.
QString fileDialogsCancel() {
    QFileDialog dialog;
    // Qt's own dialog has its buttons as child widgets, which the search below relies on.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->text();
}

TEST(QtTranslation, MakesTheFileDialogSpeakEachOfTheAppsLanguagesButThai) {
    const QString english = fileDialogsCancel();
    EXPECT_EQ(installQtTranslation("en"), nullptr);
    for (const char* tag : {"ja", "zh-Hans", "zh-Hant", "ko", "es", "ar", "pt", "ru", "fr", "de"}) {
        // A QTranslator takes itself out of the application when it is destroyed, so each language
        // ends with its turn of the loop and the last check reads English again.
        const std::unique_ptr<QTranslator> translation = installQtTranslation(tag);
        ASSERT_NE(translation, nullptr) << tag;
        EXPECT_NE(fileDialogsCancel(), english) << tag;
    }
    EXPECT_EQ(fileDialogsCancel(), english);
}

}  // namespace
}  // namespace vizlume
