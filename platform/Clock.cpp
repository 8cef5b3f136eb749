/*
 * Keeps a queue of timers sorted by due time beside a single frame beat, and runs both from
 * `runDue`. One-time calls and tweens are the same kind of timer and differ in interval and end.
 * The host asks `nextDue` how long it can wait, and `rescheduled` tells it to ask again after a
 * timer was added or the frame rate changed.
 */
#include "platform/Clock.h"

#include <algorithm>
#include <cmath>

#include <QDateTime>
#include <QEasingCurve>

namespace vizlume {
namespace {

// About 16.7 ms, against 41.7 ms between frames at the initial rate of 24.
constexpr double kTweenStep = 1000.0 / 60;

/// The next beat after `due`; counted from `now` when whole beats have been missed.
double nextBeat(double due, double period, double now) {
    // With due 100 and period 40, a call at 130 leads to 140 and keeps the rhythm; at 145 that
    // beat is gone, and the next is 185.
    return due + period > now ? due + period : now + period;
}

}  // namespace

double easeOutExpo(double time) {
    return QEasingCurve(QEasingCurve::OutExpo).valueForProgress(time);
}

double easeInOutQuint(double time) {
    return QEasingCurve(QEasingCurve::InOutQuint).valueForProgress(time);
}

Clock::Clock(std::function<double()> source, std::int64_t launchTime)
    : _source(std::move(source)), _launchTime(launchTime), _nextFrame(now() + 1000 / _frameRate) {}

std::int64_t Clock::wallTime() const {
    return _launchTime + std::llround(now());
}

LocalTime Clock::localTime(int secondsAhead) const {
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(wallTime()).addSecs(secondsAhead);
    const QDate date = local.date();
    const QTime time = local.time();
    return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
}

Subscription Clock::after(double delay, std::function<void()> call) {
    // An end of 0 has always passed, which makes the first call the last.
    return start({delay, 0, Callback<>(std::move(call))});
}

Subscription Clock::tween(double from, double to, double duration, Easing easing, std::function<void(double)> apply,
                          std::function<void()> done) {
    // Progress is measured by `_running`, which `runDue` sets before the call and also compares
    // with the end. Both thus agree on which call is the last, and that one applies exactly `to`.
    // A duration under one step gives a single call.
    const double begin = now();
    const Callback<> step([=, this] {
        if (_running < begin + duration) return apply(std::lerp(from, to, easing((_running - begin) / duration)));
        apply(to);
        if (done) done();
    });
    return start({std::min(kTweenStep, duration), begin + duration, step});
}

Subscription Clock::start(Timer timer) {
    // Cancelled timers stay in the queue until they fall due or another one starts.
    std::erase_if(_timers, [](const auto& entry) { return !entry.second.call.active(); });
    Subscription subscription = timer.call.subscription();
    const double due = now() + timer.interval;
    // A multimap keeps equal keys in order of insertion, so timers due at the same moment run in
    // the order they were queued.
    _timers.emplace(due, std::move(timer));
    rescheduled.emit();
    return subscription;
}

void Clock::setFrameRate(double framesPerSecond) {
    if (std::exchange(_frameRate, framesPerSecond) == framesPerSecond) return;
    _nextFrame = now() + 1000 / _frameRate;
    rescheduled.emit();
}

double Clock::nextDue() const {
    return _timers.empty() ? _nextFrame : std::min(_nextFrame, _timers.begin()->first);
}

void Clock::runDue() {
    // Read once, so that slow calls cannot keep the loop chasing the current time.
    const double time = now();
    while (nextDue() <= time) {
        // On a tie the timer goes before the frame.
        if (_timers.empty() || _nextFrame < _timers.begin()->first) {
            // Moved on before the signal, so that a listener that changes the frame rate has the
            // last word on the next beat.
            _nextFrame = nextBeat(_nextFrame, 1000 / _frameRate, now());
            frame.emit();
            continue;
        }
        // A copy, taken out of the queue before the call, because the call may itself start timers
        // and so change the queue.
        const auto [due, timer] = *_timers.begin();
        _timers.erase(_timers.begin());
        _running = now();
        if (_running >= timer.end) {
            timer.call.finish();
        } else if (timer.call.active()) {
            // Never later than the end, so a tween's last call is due exactly there.
            _timers.emplace(std::min(nextBeat(due, timer.interval, _running), timer.end), timer);
            timer.call();
        }
    }
}

// The full delay counts, not what is left of it: a call asked for 5000 ms ahead does not make
// `isBusy(1000)` true, even 10 ms before it is due.
bool Clock::isBusy(double delay) const {
    return std::ranges::any_of(_timers, [delay](const auto& entry) {
        const Timer& timer = entry.second;
        return timer.call.active() && timer.interval <= delay;
    });
}

}  // namespace vizlume
