/*
 * Brings the stage into one pose after another, by slider values, expressions, speech or a held
 * finger, and adds a labelled picture each time the wanted pose is reached. Waiting means drawing
 * frames, either a fixed number or until a test of the current pose holds. Sliders go back to 0
 * and speech is switched off before their functions return. Face motion, once started here, is
 * left running, and the constructor of the next Studio stops it.
 */
#include "tools/gallery/MotionSheets.h"

#include <algorithm>

#include "app/common/Global.h"
#include "platform/Strings.h"

namespace vizlume {
namespace {

constexpr Point kAhead{0.5, 0.5};
/// The head has come to rest on a look-at point after so many frames.
constexpr int kFramesToTurn = 40;

struct Direction {
    const char* name;
    Point point;
};

// Fractions of the visible area, with y growing downwards. The four plain directions must stay in
// front, because shootEyes takes the first four.
constexpr Direction kDirections[] = {
    {"left", {0, 0.5}},  {"right", {1, 0.5}},  {"up", {0.5, 0}},      {"down", {0.5, 1}},
    {"up left", {0, 0}}, {"up right", {1, 0}}, {"down left", {0, 1}}, {"down right", {1, 1}},
};

/// How far the narrower eye is open, as a share of its opening at rest.
double eyeOpening(const PSim& stage) {
    // Dividing by the gap at rest takes the size of the face out of the measure: a gap of 6
    // against 12 at rest gives 0.5, which blinks() counts as shut. Since the smaller side decides,
    // a wink counts too.
    const auto opening = [&](Side side) {
        const auto gap = [side](const FacePose& pose) {
            return (pose.point(onSide(side, kLowerLid[2])) - pose.point(onSide(side, kUpperLid[2]))).length();
        };
        return gap(stage.pose()) / gap(stage.model()->rest);
    };
    return std::min(opening(Side::Left), opening(Side::Right));
}

bool blinks(const PSim& stage) {
    return eyeOpening(stage) < 0.7;
}

void shootSlider(Studio& studio, const MorphSlider& slider, int value) {
    const std::string_view category = slider.partFor(value).category;
    studio.ed().*slider.gage->value = value;
    studio.stage().changeAgingOldMaskTransparent();
    // The size of the literal includes its closing null, hence the - 1: "SimulationNose" at 5 is
    // labelled "Nose at 5".
    studio.shootNext(concat(category.substr(std::size("Simulation") - 1), " at ", std::to_string(value)));
    studio.ed().*slider.gage->value = 0;
    studio.stage().changeAgingOldMaskTransparent();
}

}  // namespace

void turnTo(Studio& studio, Point fraction) {
    for (int frame = 0; frame < kFramesToTurn; ++frame) studio.pointAt(fraction);
    // If a blink is under way after the turn, this waits for it to pass, but for no more than 40
    // further frames.
    for (int frame = 0; frame < kFramesToTurn && blinks(studio.stage()); ++frame) studio.pointAt(fraction);
}

void shootSliders(Studio& studio, std::initializer_list<std::string_view> families) {
    for (const MorphSlider& slider : morphSliders()) {
        const auto isOf = [&](auto family) {
            return slider.positive.category.starts_with(concat("Simulation", family));
        };
        if (std::ranges::none_of(families, isOf)) continue;
        for (const int end : {slider.gage->range.minValue, slider.gage->range.maxValue})
            shootSlider(studio, slider, end);
    }
}

void shootExpressions(Studio& studio, std::span<const LangId> only, const std::string& labelPrefix) {
    for (const Expression& expression : expressions()) {
        if (!only.empty() && std::ranges::find(only, expression.label) == only.end()) continue;
        const std::string& label = Lang.*expression.label;
        // With 40 frames the picture is taken after 29 and 11 remain; with 15 it is taken after 7
        // and 8 remain.
        const int frames = framesOf(label);
        // Every envelope is at 100 with half a second to go, and one that short in its middle.
        const int afterPeak = std::min((frames + 1) / 2, 11);
        Global.lastPickedExpressionsName = label;
        studio.stage().setIteratorExpressions(frames);
        if (expression.label == &LangTexts::strIconMenuExpressionsWink) studio.stage().setWink();
        studio.drawFrames(frames - afterPeak);
        studio.shoot(labelPrefix + label);
        // Plays the expression to its end, so that the next one does not start in the middle of
        // it.
        studio.drawFrames(afterPeak);
    }
}

void shootVowels(Studio& studio, std::span<const std::string_view> only, const std::string& labelPrefix) {
    // Speech is random, and its vowels overlap: it runs until one has been held for long enough to stand alone.
    constexpr int kFramesToPeak = 9;
    PSim& stage = studio.stage();
    for (const std::string_view vowel : only.empty() ? std::span(kSpeakVowelKeys) : only) {
        int held = 0;
        // Silence is an exact match with the rest pose, so nothing else may move the face
        // meanwhile. The loop has no frame limit: the vowel must be one that speech can pick.
        for (int silentFrames = 0; held < kFramesToPeak;) {
            stage.setSpeakMode();
            studio.drawFrames();
            // A syllable begins with one silent frame. After two, a speech has ended and left its vowel behind.
            silentFrames = stage.pose().positions == stage.model()->rest.positions ? silentFrames + 1 : 0;
            if (silentFrames > 0) {
                // Counting starts at 1 on the silent frame, if the wanted vowel was picked, and
                // eight moving frames bring it to 9.
                held = silentFrames == 1 && Global.lastPickedMouthVowelName == vowel ? 1 : 0;
            } else if (held > 0) {
                ++held;
            }
        }
        studio.shoot(concat(labelPrefix, vowel));
    }
    stage.setSpeakMode(false);
}

void shootBlink(Studio& studio, const std::string& labelPrefix) {
    studio.stage().startFaceMotion();
    turnTo(studio, kAhead);
    studio.shoot(labelPrefix + "open");
    // Blinks come in their own time, so this watches for one for up to 400 frames.
    for (int frame = 0; frame < 10 * kFramesToTurn && !blinks(studio.stage()); ++frame) studio.pointAt(kAhead);
    for (const char* phase : {"closing", "closed"}) {
        studio.shoot(labelPrefix + phase);
        studio.pointAt(kAhead);
    }
    studio.stage().setWink();
    for (int frame = 0; frame < 3; ++frame) studio.pointAt(kAhead);
    studio.shoot(labelPrefix + "wink");
}

void shootEyes(Studio& studio) {
    shootBlink(studio);

    for (const Direction& direction : std::span(kDirections).first(4)) {
        turnTo(studio, direction.point);
        studio.shoot(concat("looking ", direction.name));
    }
}

void shootTurns(Studio& studio) {
    studio.stage().startFaceMotion();
    for (const Direction& direction : kDirections) {
        turnTo(studio, direction.point);
        studio.shoot(direction.name);
    }
}

}  // namespace vizlume
