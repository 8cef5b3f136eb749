#pragma once

#include <chrono>

#include "platform/Host.h"
#include "platform/PicturesFolder.h"
#include "platform/headless/ScriptedServices.h"

namespace vizlume {

/// A phone without hardware, for tests and tools: time passes when it is told to, fingers are function calls and the
/// screen is a bitmap. It needs a `QGuiApplication`. Change its public fields before the app starts on it.
class HeadlessHost : public Host {
public:
    struct Setup {
        int width = Screen::kDesignWidth;  ///< device pixels
        int height = Screen::kDesignHeight;
        std::string language = "en-US";
        bool ios = false;  ///< else Android
        /// Holds storage/, documents/, cache/ and pictures/. When empty, a directory that goes with the host.
        std::string home;
        Settings settings;
        std::uint64_t seed = 1;
        /// Milliseconds since 1970; the real time when 0.
        std::int64_t launchTime = 0;
        /// For measuring: the clock is the real one, and `advance` sleeps.
        bool realTime = false;
    };

    HeadlessHost() : HeadlessHost(Setup{}) {}
    explicit HeadlessHost(Setup setup);
    ~HeadlessHost() override;

    /// Lets time pass, running every frame and timer on the way.
    void advance(double milliseconds);
    /// The screen as it is now.
    Bitmap screenshot();

    // One finger, in stage coordinates. No time passes.
    void press(Point at, int finger = 0) { _screen.press(finger, _screen.toPixels().map(at)); }
    void move(Point to, int finger = 0) { _screen.move(finger, _screen.toPixels().map(to)); }
    void release(Point at, int finger = 0) { _screen.release(finger, _screen.toPixels().map(at)); }
    void tap(Point at);

    const std::string& home() const { return _home; }

    const DeviceInfo& device() const override { return _device; }
    const Settings& settings() const override { return _setup.settings; }
    Screen& screen() override { return _screen; }
    Clock& clock() override { return _clock; }
    Random& random() override { return _random; }
    ScriptedHttp& http() override { return _http; }
    ScriptedAlerts& alerts() override { return _alerts; }
    PhotoLibrary& photoLibrary() override { return _photoLibrary; }
    ScriptedPictureSource& picker() { return _picker; }
    ScriptedPictureSource& camera() override { return _camera; }
    RecordingSharing* sharing() override { return hasSharing ? &_sharing : nullptr; }
    RecordingAnalytics* analytics() override { return hasAnalytics ? &_analytics : nullptr; }
    RecordingBanner* banner() override { return hasBanner ? &_banner : nullptr; }
    RecordingStatusBar* statusBar() override { return &_statusBar; }
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }
    void exit() override { hasExited = true; }

    bool hasSharing = true;
    bool hasAnalytics = true;
    bool hasBanner = true;
    std::vector<std::string> openedUrls;
    bool hasExited = false;

private:
    double elapsed() const;
    void waitUntil(double time);

    Setup _setup;
    std::string _home;
    DeviceInfo _device;
    std::chrono::steady_clock::time_point _launch = std::chrono::steady_clock::now();
    double _virtualTime = 0;
    Clock _clock;
    Screen _screen;
    Random _random;
    ScriptedHttp _http{_clock};
    ScriptedAlerts _alerts;
    ScriptedPictureSource _picker{_clock};
    ScriptedPictureSource _camera{_clock};
    PicturesFolder _photoLibrary;
    RecordingSharing _sharing;
    RecordingAnalytics _analytics;
    RecordingBanner _banner{_clock};
    RecordingStatusBar _statusBar;
};

}  // namespace vizlume
