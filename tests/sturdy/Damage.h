#pragma once

#include <string>

#include "geometry/LandmarkRecord.h"
#include "tests/sturdy/Dice.h"

namespace vizlume {

/// A JPEG or PNG file that is cut short or has bytes changed, dropped or repeated, most often in its headers. A PNG's
/// checksums are mostly made to fit again, so that the damage gets past them.
std::string damagedPicture(std::string file, Dice& dice);

/// Mostly still well-formed, with elements dropped, repeated or given hostile texts; else damaged in its bytes.
std::string damagedXml(std::string text, Dice& dice);

/// A complete record that is no face: moved, stretched, turned, collapsed or scattered, with any angles and scale.
LandmarkRecord wildRecord(LandmarkRecord record, Dice& dice);

}  // namespace vizlume
