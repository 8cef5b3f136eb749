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
double startToFace();
double photoToFace();

/// In megabytes.
double peakMemory();

/// With this argument the benchmark only starts the app and prints a line when the face is there, for `startToFace`.
inline constexpr char kShowFirstFace[] = "--show-first-face";
void showFirstFace();

}  // namespace vizlume::bench
