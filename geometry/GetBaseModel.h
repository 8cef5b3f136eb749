#pragma once

#include <string_view>

#include "geometry/LandmarkRecord.h"
#include "platform/Bitmap.h"

namespace vizlume {

/// The two built-in faces, "model01" and "model02", which are used at bitmap scale 1. Each is loaded when it is first
/// asked for and lives for the whole run. Any other name gives null.
class GetBaseModel {
public:
    static const Bitmap* getIMG(std::string_view modelName);
    static const LandmarkRecord* getXML(std::string_view modelName);
};

}  // namespace vizlume
