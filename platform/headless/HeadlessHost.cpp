/*
 * Runs the host on a clock that `advance` drives. The clock reads its time from `elapsed`, which
 * gives the wall time since `_launch` in real-time mode and `_virtualTime` otherwise. `advance`
 * steps from one due moment to the next, so callbacks see the time at which they were due, not the
 * end of the span.
 */
#include "platform/headless/HeadlessHost.h"

#include <thread>

#include <QDateTime>
#include <QTemporaryDir>

namespace vizlume {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

std::string makeTemporaryDirectory() {
    QTemporaryDir directory;
    if (!directory.isValid()) qFatal("no temporary directory can be made");
    // The directory has to outlive this local object; the destructor of the host removes it.
    directory.setAutoRemove(false);
    return directory.path().toStdString();
}

}  // namespace

// Members are initialised in the order of their declaration, so `_setup` and `_home` are ready for
// the device paths and the picture folder that read them.
HeadlessHost::HeadlessHost(Setup setup)
    : _setup(std::move(setup)),
      _home(_setup.home.empty() ? makeTemporaryDirectory() : _setup.home),
      _device{.manufacturer = _setup.ios ? "Headless iOS" : "Headless Android",
              .os = _setup.ios ? "iOS 17" : "Android 14",
              .language = _setup.language,
              .appVersion = VIZLUME_VERSION,
              .documentsDirectory = _home + "/documents",
              .storageDirectory = _home + "/storage",
              .cacheDirectory = _home + "/cache"},
      _clock([this] { return elapsed(); }, _setup.launchTime ? _setup.launchTime : QDateTime::currentMSecsSinceEpoch()),
      _screen(_setup.width, _setup.height),
      _random(_setup.seed),
      _photoLibrary(_home + "/pictures", _clock, _picker) {}

HeadlessHost::~HeadlessHost() {
    if (_setup.home.empty()) QDir(QString::fromStdString(_home)).removeRecursively();
}

void HeadlessHost::advance(double milliseconds) {
    const double end = elapsed() + milliseconds;
    // The due time is read anew on each turn, so work scheduled by a callback also runs if it
    // falls within the span. From 0, `advance(100)` with timers at 40 and 100 runs both, the
    // second because the end is included.
    while (_clock.nextDue() <= end) {
        waitUntil(_clock.nextDue());
        _clock.runDue();
    }
    waitUntil(end);
}

Bitmap HeadlessHost::screenshot() {
    Bitmap picture(_setup.width, _setup.height, makePixel(0x000000));
    _screen.render(picture);
    return picture;
}

void HeadlessHost::tap(Point at) {
    press(at);
    release(at);
}

double HeadlessHost::elapsed() const {
    return _setup.realTime ? Milliseconds(std::chrono::steady_clock::now() - _launch).count() : _virtualTime;
}

void HeadlessHost::waitUntil(double time) {
    if (_setup.realTime) std::this_thread::sleep_until(_launch + Milliseconds(time));
    // The maximum keeps time from going back when something is overdue.
    _virtualTime = std::max(_virtualTime, time);
}

}  // namespace vizlume
