#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "platform/Signal.h"

namespace vizlume {

/// Maps the share of a tween's time that has passed to the share of its way.
using Easing = double (*)(double);
double easeOutExpo(double time);
double easeInOutQuint(double time);

struct LocalTime {
    int year, month, day, hour, minute, second;  ///< month from 1
};

/// Frames, timers and tweens, all in milliseconds. The host owns the clock and drives it, in real or in virtual time.
class Clock {
public:
    /// `source` tells the milliseconds since launch, `launchTime` those from 1970 to the launch.
    Clock(std::function<double()> source, std::int64_t launchTime);

    double now() const { return _source(); }
    /// Milliseconds since 1970.
    std::int64_t wallTime() const;
    LocalTime localTime(int secondsAhead = 0) const;

    Subscription after(double delay, std::function<void()> call);

    /// Calls `apply` with values from `from` to exactly `to`, more often than the frames come, then `done`.
    Subscription tween(double from, double to, double duration, Easing easing, std::function<void(double)> apply,
                       std::function<void()> done = {});

    Signal<> frame;
    double frameRate() const { return _frameRate; }
    void setFrameRate(double framesPerSecond);

    // For the host.

    /// When the next frame or timer falls due.
    double nextDue() const;
    /// Makes the calls that have fallen due, in order. Frames that were missed are dropped.
    void runDue();
    /// A tween is running, or a one-time call was asked for with a delay of at most `delay`.
    bool isBusy(double delay) const;

    /// A call is now due sooner than the host may think.
    Signal<> rescheduled;

private:
    struct Timer {
        double interval;
        double end;  ///< The first call at or after this time is the last.
        Callback<> call;
    };

    Subscription start(Timer timer);

    std::function<double()> _source;
    std::int64_t _launchTime;
    std::multimap<double, Timer> _timers;  ///< by when they are due
    double _running = 0;                   ///< when the call under way began
    double _frameRate = 24;
    double _nextFrame;
};

}  // namespace vizlume
