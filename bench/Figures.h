#pragma once

#include <functional>

namespace vizlume::bench {

/// The median of `runs` timings of `work`, in milliseconds. `prepare` runs before each and is not timed.
double median(
    int runs, const std::function<void()>& work, const std::function<void()>& prepare = [] {});

// Each gives milliseconds.
double yardstick();
double meshDraw();
double framePlain();
double frameFull();
double makeupSample();
double modelSetup();

}  // namespace vizlume::bench
