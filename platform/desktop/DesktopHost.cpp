/*
 * Builds the desktop's services, offers them through the Host interface and drives the clock from
 * Qt's event loop. A DesktopApplication has to exist before a host is made, because the monitor's
 * size, the icon and the window need a running QApplication. The host owns the services it hands
 * out, so references to them end with it. One timer does all the waking: it runs what is due,
 * refreshes the window and sets itself for the next due time.
 */
#include "platform/desktop/DesktopHost.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QTranslator>
#include <QUrl>

#include "platform/Canvas.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/PicturesFolder.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/Dialogs.h"
#include "platform/desktop/QtTranslation.h"
#include "platform/desktop/Window.h"
#include "platform/qt/Conversions.h"
#include "platform/qt/NetworkHttp.h"

namespace vizlume {
namespace {

/// The design area's shape, as tall as the monitor comfortably allows.
Options::Size sizeForMonitor() {
    const QScreen& monitor = *QApplication::primaryScreen();
    // In device pixels, hence the pixel ratio. Working in sixteenths keeps the shape at exactly 9
    // to 16: with 1080 available pixels a sixteenth is 62, and the size 558 by 992.
    const int sixteenth = toInt(0.92 * monitor.availableSize().height() * monitor.devicePixelRatio() / 16);
    return {9 * sixteenth, 16 * sixteenth};
}

std::string directory(const Options& options, const char* belowHome, QStandardPaths::StandardLocation usual) {
    // A given home gathers all directories below it; otherwise Qt names the user's usual ones.
    return options.home.empty() ? QStandardPaths::writableLocation(usual).toStdString()
                                : options.home + "/" + belowHome;
}

DeviceInfo describeDevice(const Options& options) {
    const std::string storage = directory(options, "storage", QStandardPaths::AppDataLocation);
    return {.manufacturer = "Linux desktop",
            .os = QSysInfo::prettyProductName().toStdString(),
            .language =
                options.language.empty() ? QLocale::system().uiLanguages().value(0).toStdString() : options.language,
            .appVersion = VIZLUME_VERSION,
            .documentsDirectory = storage,
            .storageDirectory = storage,
            .cacheDirectory = directory(options, "cache", QStandardPaths::CacheLocation)};
}

QIcon appIcon() {
    constexpr int kSide = 128;
    const auto picture = loadPicture("icons/app.svg");
    Bitmap pixels(kSide, kSide);
    Canvas canvas(pixels);
    // Each axis has its own factor, so the picture fills the square whatever its shape.
    canvas.state.transform = Matrix::scaling(kSide / picture->bounds().width, kSide / picture->bounds().height);
    canvas.drawArtwork(*picture);
    // The copy gives the icon pixels of its own, as the bitmap ends with this function.
    return QPixmap::fromImage(viewOf(pixels).copy());
}

class DesktopHost : public Host {
public:
    DesktopHost(Options options, Options::Size size) : _options(std::move(options)), _screen(size.width, size.height) {
        _timer.setSingleShot(true);
        _timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&_timer, &QTimer::timeout, [this] {
            // Due work runs first, so that the refresh shows its effects. The next wait is
            // computed last, since that work may have scheduled more.
            _clock.runDue();
            _window.refresh();
            wakeWhenDue();
        });
        // Starting a running timer replaces its wait, so work scheduled for an earlier time is not
        // kept until the old one.
        _clock.rescheduled.listen([this] { wakeWhenDue(); });
        _window.minimisedChanged.listen([this](bool minimised) { (minimised ? deactivated : activated).emit(); });
        QApplication::setWindowIcon(appIcon());
        _window.show();
        wakeWhenDue();
    }

    const DeviceInfo& device() const override { return _device; }
    const Settings& settings() const override { return _options.settings; }
    Screen& screen() override { return _screen; }
    Clock& clock() override { return _clock; }
    Random& random() override { return _random; }
    Http& http() override { return _http; }
    Alerts& alerts() override { return _alerts; }
    PhotoLibrary& photoLibrary() override { return _photoLibrary; }
    PictureSource& camera() override { return _camera; }
    Sharing* sharing() override { return &_sharing; }
    // The object exists even without a file, but callers then get null and have to test for it.
    // The banner works the same way.
    Analytics* analytics() override { return _options.analyticsFile.empty() ? nullptr : &_analytics; }
    Banner* banner() override { return _options.bannerImage.empty() ? nullptr : &_banner; }
    StatusBar* statusBar() override { return nullptr; }
    void exit() override { QApplication::exit(); }

    void openUrl(const std::string& url) override {
        if (!QDesktopServices::openUrl(QUrl(toQt(url)))) logLine("no program opens " + url);
    }

private:
    // Rounded up, because a timer that fires early finds nothing due and would fire again and
    // again: 5.7 ms left makes a wait of 6. Overdue work gives 0 and runs on the next turn of the
    // event loop.
    void wakeWhenDue() { _timer.start(std::max(0, toInt(std::ceil(_clock.nextDue() - _clock.now())))); }

    static std::function<double()> stopwatch() {
        QElapsedTimer watch;
        watch.start();
        // Milliseconds with their fraction. The function keeps its own copy of the started watch.
        return [watch] { return watch.nsecsElapsed() / 1e6; };
    }

    // The order of these members matters, because initialisers use earlier ones: the device needs
    // the options, the translation needs the device's language, and the photo library needs the
    // directory, the clock and the picker. Destruction runs the other way, so each service goes
    // before what it was built from.
    Options _options;
    std::unique_ptr<ServiceProcess> _service = startServiceIfNeeded(_options.settings);
    DeviceInfo _device = describeDevice(_options);
    std::unique_ptr<QTranslator> _qtTranslation = installQtTranslation(_device.language);
    std::string _pictures = directory(_options, "pictures", QStandardPaths::PicturesLocation);
    Clock _clock{stopwatch(), QDateTime::currentMSecsSinceEpoch()};
    QTimer _timer;
    Screen _screen;
    Window _window{_screen};
    Random _random{std::random_device()()};
    NetworkHttp _http;
    MessageBoxAlerts _alerts{_window};
    FilePicker _picker{_window, toQt(_pictures)};
    CameraDialog _camera{_window};
    PicturesFolder _photoLibrary{_pictures, _clock, _picker};
    FileSharing _sharing{_device.cacheDirectory + "/shared"};
    FileAnalytics _analytics{_options.analyticsFile};
    PictureBanner _banner{_screen, _options.bannerImage};
};

}  // namespace

DesktopApplication::DesktopApplication(int& argc, char** argv) {
    // Qt would abort, with the advice to install the program again.
    const QtMessageHandler usual = qInstallMessageHandler([](QtMsgType type, const auto&, const QString&) {
        // While this handler is installed, messages that are not fatal are dropped, and a fatal
        // one ends the process with status 1 without running destructors.
        if (type != QtFatalMsg) return;
        logLine("no window can be opened: there is no display, or DISPLAY does not name it");
        std::_Exit(1);
    });
    // QApplication keeps referring to `argc` and `argv`, so both must outlive it.
    _application = std::make_unique<QApplication>(argc, argv);
    // From here on messages take their former way again.
    qInstallMessageHandler(usual);
    QApplication::setApplicationName("vizlume");
    QApplication::setApplicationDisplayName("Vizlume");
}

DesktopApplication::~DesktopApplication() = default;

int DesktopApplication::exec() {
    return QApplication::exec();
}

std::unique_ptr<Host> makeDesktopHost(Options options) {
    // Read before the options are moved from. The monitor is asked even when a size is given,
    // since the argument of value_or is always evaluated.
    const Options::Size size = options.size.value_or(sizeForMonitor());
    return std::make_unique<DesktopHost>(std::move(options), size);
}

}  // namespace vizlume
