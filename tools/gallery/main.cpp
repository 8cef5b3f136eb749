/*
 * Runs the app without a window, loads a photo into it if one is given, and draws the wanted
 * sheets in the order of the table. One driver serves the whole run, so each sheet starts from the
 * face that the one before it left behind. Failures travel up as results to main, which logs them
 * and turns them into the exit code: 2 for bad arguments, 1 for a failed run.
 */
#include <algorithm>
#include <iostream>

#include <QGuiApplication>

#include "geometry/GetBaseModel.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Strings.h"
#include "platform/desktop/Options.h"
#include "tools/gallery/MakeupSheets.h"
#include "tools/gallery/MotionSheets.h"

namespace vizlume {
namespace {

struct Sheet {
    std::string_view name;
    Framing framing;
    void (*shoot)(Studio&);
};

// The name serves both for the --only filter and for the output path. Functions with further
// parameters need a lambda, since default arguments are not part of a function pointer's type.
constexpr Sheet kSheets[] = {
    {"slider-type", kWholeHead,
     [](Studio& studio) {
         shootSliders(studio, {"Race", "Gender", "Aging"});
     }},
    {"slider-face", kWholeHead, [](Studio& studio) { shootSliders(studio, {"Face"}); }},
    {"slider-eyes", kEyes, [](Studio& studio) { shootSliders(studio, {"Eyes"}); }},
    {"slider-brows", kEyes, [](Studio& studio) { shootSliders(studio, {"Brow"}); }},
    {"slider-nose", kNose, [](Studio& studio) { shootSliders(studio, {"Nose"}); }},
    {"slider-mouth", kMouth, [](Studio& studio) { shootSliders(studio, {"Mouth"}); }},
    {"expressions", kFaceOnly, [](Studio& studio) { shootExpressions(studio); }},
    {"vowels", kMouth, [](Studio& studio) { shootVowels(studio); }},
    {"blink", kEyes, shootEyes},
    {"turns", kWholeHead, shootTurns},
    {"makeup-items", kFaceOnly, shootMakeupItems},
    {"makeup-samples", kFaceOnly, shootSamples},
    {"makeup-lashes", kEyes, shootLashShapes},
    {"makeup-brows", kEyes, shootBrowShapes},
    {"makeup-eyes", kEyes, shootMadeUpEyes},
    {"closeup-eyes", kCloseEyes, shootCloseEyes},
    {"closeup-mouth", kCloseMouth, shootCloseMouth},
    {"face-change", kWholeHead, shootFaceChange},
    {"accessories", kWholeHead, shootAccessories},
};

struct Request {
    std::string directory = "gallery";
    std::string only;  ///< draw the sheets whose names contain it
    std::string photo;
};

// An option in last place has no value, so it falls through to the usage message, as does a second
// photo. If an option is repeated, the last value wins.
Result<Request> parseRequest(std::span<char*> arguments) {
    Request request;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--out" && hasValue) {
            request.directory = arguments[++i];
        } else if (argument == "--only" && hasValue) {
            request.only = arguments[++i];
        } else if (!argument.starts_with('-') && request.photo.empty()) {
            request.photo = argument;
        } else {
            return Failure{"usage: vizlume-gallery [--out DIRECTORY] [--only PART_OF_A_SHEET_NAME] [PHOTO]"};
        }
    }
    return request;
}

/// By the road that a user's photo takes.
Result<> loadPhoto(Driver& driver, const std::string& path) {
    const Result<std::string> file = readFile(path);
    if (!file) return file.failure();
    // The picker must hold the file before the taps below open it.
    driver.host().picker().next = file;
    const Result<> taken = driver.run("tap strIconMenuModel; settle; tap strIconMenuModelPhoto; settle");
    // The taps can succeed although the model was not replaced, so a photo still equal to the
    // built-in one is reported as a failure.
    const bool unchanged = driver.app().screens().spSim->model()->photo == *GetBaseModel::getIMG("model01");
    return taken && unchanged ? Failure{"no face was found in " + path} : taken;
}

Result<> drawGallery(const Request& request) {
    // Without --only the search text is empty, which find() locates in every name, so all sheets
    // are drawn.
    const auto isWanted = [&](const Sheet& sheet) { return sheet.name.find(request.only) != std::string::npos; };
    if (std::ranges::none_of(kSheets, isWanted)) return Failure{"no sheet's name contains " + request.only};

    HeadlessHost::Setup setup;
    // This gets the settings before the host is built from them. Its result is kept in a local
    // declared ahead of host and driver, and is therefore destroyed after both.
    const auto service = startServiceIfNeeded(setup.settings);
    HeadlessHost host(setup);
    Driver driver(host);
    Result<> ready = driver.settle();
    if (ready && !request.photo.empty()) ready = loadPhoto(driver, request.photo);
    if (!ready) return ready;

    for (const Sheet& sheet : kSheets) {
        if (!isWanted(sheet)) continue;
        // A new Studio for each sheet gives it an empty contact sheet and stops any face motion
        // that the previous one started.
        Studio studio(driver, sheet.framing);
        sheet.shoot(studio);
        const auto paths = studio.sheet().write(concat(request.directory, "/", sheet.name));
        // The first sheet that cannot be written ends the run; those written earlier stay on disk.
        if (!paths) return paths.failure();
        for (const std::string& path : *paths) std::cout << path << std::endl;
    }
    return {};
}

}  // namespace
}  // namespace vizlume

int main(int argc, char** argv) {
    using namespace vizlume;
    const Result<Request> request = parseRequest({argv + 1, argv + argc});
    if (!request) {
        logLine(request.error());
        return 2;
    }
    // Qt chooses its platform plugin when the application object is constructed, so this has to
    // come first; offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const Result<> outcome = drawGallery(*request);
    if (!outcome) logLine(outcome.error());
    return outcome ? 0 : 1;
}
