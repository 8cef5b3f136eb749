#pragma once

#include "platform/ImageCodecs.h"

namespace vizlume {

/// A JPEG file whose EXIF block holds this orientation.
inline std::string encodeOrientedJpeg(const Bitmap& stored, int orientation) {
    using namespace std::string_literals;
    const std::string exif =
        "\xFF\xE1\0\x22"
        "Exif\0\0MM\0*\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0"s +
        char(orientation) + std::string(6, '\0');
    return encodeJpeg(stored).insert(2, exif);
}

}  // namespace vizlume
