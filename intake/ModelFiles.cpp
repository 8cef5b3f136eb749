/*
 * Turns a stamp into the paths of its three files, and a directory listing back into sets. The
 * file name is the only link between the files of a set, so building and parsing share the same
 * prefixes. Sets from a listing carry the paths that were found, and isWhole() and remove() work
 * on those alone.
 */
#include "intake/ModelFiles.h"

#include <algorithm>
#include <map>

#include "app/common/Global.h"
#include "platform/Files.h"
#include "platform/Strings.h"

namespace vizlume {
namespace {

constexpr std::string_view kRecord = "model_xml_";
// The closing underscore keeps photos and thumbnails apart: "model_imgorg_7.png" does not contain
// "model_img_".
constexpr std::string_view kPhoto = "model_img_";
constexpr std::string_view kThumbnail = "model_imgorg_";

}  // namespace

std::string ModelFileSet::recordPath() const {
    return concat(Global.dirModels, "/", kRecord, stamp, ".xml");
}

std::string ModelFileSet::stem() const {
    return concat(Global.dirModels, "/", kPhoto, stamp);
}

std::string ModelFileSet::thumbnailPath() const {
    return concat(Global.dirModels, "/", kThumbnail, stamp, ".png");
}

bool ModelFileSet::isWhole() const {
    return std::ranges::all_of(std::vector{recordPath(), photoPath(), thumbnailPath()},
                               [this](const std::string& path) { return std::ranges::count(paths, path) > 0; });
}

Result<> ModelFileSet::remove() const {
    Result<> outcome;
    for (const std::string& path : paths) {
        // The deletion stands in the initialiser, so it runs for each path even when an earlier
        // one has failed.
        if (Result<> deleted = deleteFile(path); outcome) outcome = deleted;
    }
    return outcome;
}

Result<std::vector<ModelFileSet>> listModelFileSets() {
    const Result<std::vector<std::string>> names = listFiles(Global.dirModels);
    if (!names) return names.failure();

    // The map's key order, stamps compared as text, becomes the order of the result.
    std::map<std::string, std::vector<std::string>> pathsByStamp;
    for (const std::string& name : *names) {
        for (const std::string_view kind : {kRecord, kPhoto, kThumbnail}) {
            const size_t at = name.find(kind);
            if (at == name.npos) continue;
            const std::string rest = name.substr(at + kind.size());
            // The stamp ends at the first dot, so "model_img_7.png" and "model_img_7.png.tmp" both
            // go to stamp "7".
            pathsByStamp[rest.substr(0, rest.find('.'))].push_back(Global.dirModels + "/" + name);
            break;
        }
    }
    std::vector<ModelFileSet> sets;
    for (const auto& [stamp, paths] : pathsByStamp) sets.push_back({stamp, paths});
    return sets;
}

}  // namespace vizlume
