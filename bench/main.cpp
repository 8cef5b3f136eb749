/*
 * Runs the figures named on the command line, or the whole table, and prints a line for each. The
 * names are checked before any work starts. The yardstick is measured first, and each time is also
 * printed as a multiple of it, a ratio that depends less on the machine's speed.
 */
#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <string_view>
#include <vector>

#include <QGuiApplication>
#include <QThreadPool>

#include "bench/Figures.h"
#include "platform/Log.h"

namespace vizlume::bench {
namespace {

struct Figure {
    const char* name;
    double (*measure)();
    // When false, the value is printed as a whole number and without a ratio.
    bool isTime = true;
};

constexpr Figure kFigures[] = {
    {"mesh_draw", meshDraw},  //
    {"frame_plain", framePlain},
    {"frame_full", frameFull},
    {"makeup_sample", makeupSample},
    {"model_setup", modelSetup},
    {"start_to_face", startToFace},
    {"photo_to_face", photoToFace},
    {"peak_rss_mb", peakMemory, false},
};

}  // namespace

double median(int runs, const std::function<void()>& work, const std::function<void()>& prepare) {
    using Stopwatch = std::chrono::steady_clock;
    std::vector<double> times;
    while (std::ssize(times) < runs) {
        prepare();
        const auto start = Stopwatch::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count());
    }
    std::ranges::sort(times);
    // The counts passed in are odd, so this is the true middle: index 2 of 5. `runs` must be at
    // least 1.
    return times[runs / 2];
}

}  // namespace vizlume::bench

/// Prints the figures that are named, or all of them.
int main(int argc, char** argv) {
    using namespace vizlume::bench;
    const std::vector<std::string_view> wanted(argv + 1, argv + argc);
    for (const std::string_view name : wanted) {
        if (name == "yardstick" || name == kShowFirstFace || std::ranges::count(kFigures, name, &Figure::name))
            continue;
        vizlume::logLine("there is no figure " + std::string(name));
        return 2;
    }
    // Qt picks its platform plugin when the application object is built, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    if (std::ranges::count(wanted, kShowFirstFace)) {
        showFirstFace();
        return 0;
    }
    // Must follow the application object, which on Unix adopts the user's locale and perhaps its
    // decimal comma.
    std::setlocale(LC_NUMERIC, "C");
    // Qt would spread large fills over the cores.
    QThreadPool::globalInstance()->setMaxThreadCount(1);

    const double unit = yardstick();
    std::printf("yardstick %.2f 1.00\n", unit);
    for (const Figure& figure : kFigures) {
        if (!wanted.empty() && !std::ranges::count(wanted, figure.name)) continue;
        const double value = figure.measure();
        figure.isTime ? std::printf("%s %.2f %.2f\n", figure.name, value, value / unit)
                      : std::printf("%s %.0f\n", figure.name, value);
        // Output to a pipe is buffered; flushing keeps this figure even if a later one aborts.
        std::fflush(stdout);
    }
    return 0;
}
