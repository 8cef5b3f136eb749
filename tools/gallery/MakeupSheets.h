#pragma once

#include "tools/gallery/Studio.h"

namespace vizlume {

// Each takes the pictures of one sheet, and leaves the face as it found it.

/// Every painted item on its own at full strength, in its default colour.
void shootMakeupItems(Studio& studio);
void shootLashShapes(Studio& studio);
void shootBrowShapes(Studio& studio);
void shootSamples(Studio& studio);
/// The blink sheet with eye shadow, liner and lashes on.
void shootMadeUpEyes(Studio& studio);
/// Both eyes up close, open and shut, bare and with liner and lashes at full strength.
void shootCloseEyes(Studio& studio);
/// The mouth up close at rest and wide open, with lipstick at full strength.
void shootCloseMouth(Studio& studio);
/// The second built-in face blended in, step by step.
void shootFaceChange(Studio& studio);
/// Every item of the item service, with the head straight and turned to either side.
void shootAccessories(Studio& studio);

}  // namespace vizlume
