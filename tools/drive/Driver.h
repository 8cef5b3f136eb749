#pragma once

#include <iosfwd>
#include <memory>
#include <string_view>

#include "app/frame/Main.h"
#include "platform/headless/HeadlessHost.h"

namespace vizlume {

/// Runs the real app on a headless host and works it as a user would, through touches. It serves `vizlume-drive`, the
/// end-to-end tests, the gallery and the benchmark.
class Driver {
public:
    /// Starts the app; no time has passed yet. The host must outlive the driver.
    explicit Driver(HeadlessHost& host) : _host(host), _app(host) {}

    HeadlessHost& host() { return _host; }
    Main& app() { return _app; }
    ED& ed() { return _app.ed(); }

    /// Carries out one command, or several separated by ";". An empty line or one that begins with "#" does nothing.
    Result<> run(std::string_view line);

    /// Lets time pass, and presses the first button of every alert on the way.
    void wait(double milliseconds);
    /// Waits until the stage has worked this many frames.
    void drawFrames(int count);
    /// Waits until the overlay is down, nothing is under way and the face has been drawn.
    Result<> settle();

    /// Gets a line "alert TITLE | TEXT" for each alert.
    std::ostream* transcript = nullptr;
    /// When false, alerts stay open for the caller to answer.
    bool answersAlerts = true;

private:
    /// Waits for the next frame or timer, but not long.
    void step();
    bool isSettled();
    void answerAlerts();

    HeadlessHost& _host;
    Main _app;
    size_t _alertsSeen = 0;
};

}  // namespace vizlume
