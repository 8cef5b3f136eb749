#pragma once

#include <QImage>

#include "tools/assetgen/portraits/Person.h"

namespace vizlume {

/// The finished photograph of a person.
QImage renderPortrait(const Person& person);

}  // namespace vizlume
