#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "tools/gallery/Studio.h"

namespace vizlume {

/// Holds a finger at this fraction of the visible area until the head has turned there, with open eyes.
void turnTo(Studio& studio, Point fraction);

// Each takes the pictures of one sheet, and leaves the face as it found it.

/// Both ends of the sliders whose categories begin with "Simulation" and one of these.
void shootSliders(Studio& studio, std::initializer_list<std::string_view> families);
/// Every expression at its peak, or those with these labels.
void shootExpressions(Studio& studio, std::span<const LangId> only = {}, const std::string& labelPrefix = "");
void shootVowels(Studio& studio, std::span<const std::string_view> only = {}, const std::string& labelPrefix = "");
/// The eyes open, closing, closed in a blink, and in a wink.
void shootBlink(Studio& studio, const std::string& labelPrefix = "");
/// The frames of a blink and a wink, and the gaze in four directions.
void shootEyes(Studio& studio);
/// The head following a finger to the corners and edges of the screen.
void shootTurns(Studio& studio);

}  // namespace vizlume
