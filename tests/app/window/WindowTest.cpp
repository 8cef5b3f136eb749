/*
 * Runs the app on a virtual X server, works it with the mouse and judges it by the pixels on the
 * screen. One list of places serves both the mouse and the pixel checks, each dividing by kShrink.
 * The steps build on each other: a click is sent only after the screen has shown the result of the
 * step before.
 */
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include "tests/app/window/VirtualDisplay.h"

namespace vizlume {
namespace {

// Places in stage units. The window shows them at a third of their size.
constexpr int kShrink = 3;
constexpr QPoint kBackBar{300, 1880};
constexpr QPoint kMakeupButton{745, 1740};
constexpr QPoint kMakeupPanelTop{900, 1653};  // just above the base menu
constexpr QPoint kLipsButton{808, 1730};
constexpr QPoint kLipsPanelTop{540, 1588};
constexpr QPoint kLipstickThumb{492, 1630};
constexpr QPoint kBeyondTheTrack{1000, 1500};

QRgb colorAt(const QImage& screen, QPoint at) {
    return screen.pixel(at / kShrink) & 0xFFFFFF;
}

/// The top of a panel is nearly white, and the portrait's hair and shirt are not.
bool isPanelTop(const QImage& screen, QPoint at) {
    return qBlue(colorAt(screen, at)) > 0xE0;
}

// Counts strong reds above the lips panel, in rows 0 to 528, so the panel itself adds nothing. A
// pixel of red 180 and green 50 counts, one of 200 and 120 does not.
int redPixelsOnTheFace(const QImage& screen) {
    int count = 0;
    for (int y = 0; y < kLipsPanelTop.y() / kShrink; ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            const QRgb pixel = screen.pixel(x, y);
            count += qRed(pixel) > 140 && qRed(pixel) > 3 * qGreen(pixel);
        }
    }
    return count;
}

TEST(Window, TheMouseOpensAPanelAndDragsABarAndTheFaceChanges) {
    // Declared before the display, so it is removed only after the display's destructor has ended
    // the program that uses it.
    const QTemporaryDir home;
    VirtualDisplay display(QSize(1080, 1920) / kShrink);
    // Looks anew every 30 ms and gives up early once the program has ended.
    const auto comesToShow = [&](const auto& condition) {
        for (const QDeadlineTimer patience(VirtualDisplay::kPatience); !patience.hasExpired() && display.isRunning();) {
            if (condition(display.screen())) return true;
            QThread::msleep(30);
        }
        return false;
    };
    const auto mouse = [&](QPoint to, const QString& then) {
        display.work(QString("mousemove %1 %2 %3").arg(to.x() / kShrink).arg(to.y() / kShrink).arg(then));
    };

    display.launch(QCoreApplication::applicationDirPath() + "/vizlume",
                   {"--size", "360x640", "--lang", "en", "--home", home.path()});
    ASSERT_TRUE(comesToShow([](const QImage& screen) { return colorAt(screen, kBackBar) == 0xD0C8C8; }))
        << "the overlay stays";

    mouse(kMakeupButton, "click 1");
    ASSERT_TRUE(comesToShow([](const QImage& screen) { return isPanelTop(screen, kMakeupPanelTop); }));
    mouse(kLipsButton, "click 1");
    ASSERT_TRUE(comesToShow([](const QImage& screen) { return isPanelTop(screen, kLipsPanelTop); }));

    const int bare = redPixelsOnTheFace(display.screen());
    mouse(kLipstickThumb, "mousedown 1");
    // The release lies above the panel's top, 1500 against 1588, so the drag has to go on outside
    // the panel.
    mouse(kBeyondTheTrack, "mouseup 1");
    EXPECT_TRUE(comesToShow([&](const QImage& screen) { return redPixelsOnTheFace(screen) > bare + 200; }));
}

}  // namespace
}  // namespace vizlume
