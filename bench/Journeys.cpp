#include <fstream>
#include <iostream>

#include <malloc.h>

#include <QCoreApplication>
#include <QProcess>

#include "bench/Figures.h"
#include "bench/RunningApp.h"
#include "geometry/GetBaseModel.h"
#include "platform/ImageCodecs.h"
#include "platform/desktop/Options.h"

namespace vizlume::bench {
namespace {

/// The app from its launch on, with the real local service.
class LaunchedApp {
public:
    explicit LaunchedApp(bool realTime) : _setup{.realTime = realTime} { showFace(); }

    void openModelPanel() { mustRun(_driver, "settle; tap strIconMenuModel; settle"); }

    void pickAndShow(const std::string& file) {
        _host.picker().next = file;
        mustRun(_driver, "tap strIconMenuModelPhoto; wait 1");
        showFace();
    }

private:
    void showFace() {
        while (_driver.app().screens().spWaitingAnalysing->visible()) mustRun(_driver, "wait 1");
        _driver.drawFrames(1);
        _host.screen().render(_screen);
    }

    HeadlessHost::Setup _setup;
    std::unique_ptr<ServiceProcess> _service = startServiceIfNeeded(_setup.settings);
    HeadlessHost _host{_setup};
    Driver _driver{_host};
    Bitmap _screen{Screen::kDesignWidth, Screen::kDesignHeight};
};

/// An upright portrait of 3000 x 4000 with a sensor's grain, so that it packs no better than a real photo.
std::string twelveMegapixels() {
    const Bitmap& portrait = *GetBaseModel::getIMG("model01");
    Bitmap photo = portrait.cropped({0, 0, portrait.width(), portrait.width() * 4 / 3}).resized(3000, 4000);
    Random grain(1);
    for (Pixel& pixel : photo.mutablePixels())
        pixel = makePixel(rgbOf(scalePixel(pixel, 235 + int(grain.next() * 21)) | 0xFF000000));
    return encodeJpeg(photo);
}

}  // namespace

void showFirstFace() {
    const LaunchedApp app(true);
    std::cout << "shown" << std::endl;
}

double startToFace() {
    // A process of its own, so that loading the libraries, the fonts and the assets counts too.
    QProcess child;
    const auto launch = [&] {
        child.start(QCoreApplication::applicationFilePath(), {kShowFirstFace});
        if (!child.waitForReadyRead()) qFatal("the app did not start");
    };
    const double time = median(5, launch, [&] { child.waitForFinished(); });
    child.waitForFinished();
    return time;
}

double photoToFace() {
    const std::string file = twelveMegapixels();
    LaunchedApp app(true);
    app.openModelPanel();
    app.pickAndShow(file);  // warms the service
    return median(
        3, [&] { app.pickAndShow(file); }, [&] { app.openModelPanel(); });
}

double peakMemory() {
    const std::string file = twelveMegapixels();
    // Forget the peak of the figures before this one.
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << 5;

    LaunchedApp app(false);
    for (int i = 0; i < 30; ++i) {
        app.openModelPanel();
        app.pickAndShow(file);
    }
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != "VmHWM:";) continue;
    double kilobytes = NAN;
    status >> kilobytes;
    return kilobytes / 1024;
}

}  // namespace vizlume::bench
