#pragma once

#include <string>

#include "tools/assetgen/portraits/Person.h"

namespace vizlume {

/// The landmark record of a person's portrait as XML, read off the curves that the portrait is drawn from.
std::string landmarkRecord(const Person& person);

}  // namespace vizlume
