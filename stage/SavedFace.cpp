/*
 * Loads the two halves of a saved face, photo and landmark record, from paths built on one stem,
 * and returns a failed read to the caller as its failure.
 */
#include "stage/SavedFace.h"

#include "app/common/Helpers.h"
#include "platform/Files.h"
#include "platform/ImageCodecs.h"

namespace vizlume {

Result<Bitmap> decodeSavedPhoto(const std::string& stem) {
    const Result<std::string> bytes = readFile(stem + ".png");
    if (!bytes) return bytes.failure();
    return decodeImage(*bytes);
}

Result<LandmarkRecord> readSavedRecord(const std::string& stem) {
    const size_t name = stem.rfind('/') + 1;  // 0 without a directory
    // Only the file name is rewritten, so a directory containing "_img_" keeps its name:
    // "a_img_b/c_img_1" gives "a_img_b/c_xml_1.xml".
    const std::string path = stem.substr(0, name) + StrReplace::replace(stem.substr(name), "_img_", "_xml_") + ".xml";
    const Result<std::string> text = readFile(path);
    if (!text) return text.failure();
    const std::optional<LandmarkRecord> record = LandmarkRecord::parseComplete(*text);
    if (!record || record->bitmapScale.value_or(0) <= 0) return Failure{path + " is damaged"};
    return *record;
}

}  // namespace vizlume
