/*
 * Loads the embedded pictures into a map ordered by path, once, in the constructor; lists and
 * lookups then read only that map.
 */
#include "service/ItemCatalogue.h"

#include <algorithm>
#include <array>

#include <QCryptographicHash>
#include <QDirIterator>
#include <QResource>

namespace vizlume {
namespace {

const QString kAssetRoot = ":/assets/";
const std::string kItemFolder = "items/";
const std::string kThumbnailFolder = "items/thumbnails/";
constexpr std::array kKinds = {"glasses", "beard", "variety"};
constexpr int kStampDigits = 12;

}  // namespace

ItemCatalogue::ItemCatalogue() {
    QDirIterator files(kAssetRoot + kItemFolder.c_str(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        // Keys drop the resource root, so ":/assets/items/a.png" is stored as "items/a.png", the
        // form that lists give out and picture() looks up.
        _pictures[file.mid(kAssetRoot.size()).toStdString()] = QResource(file).uncompressedData().toStdString();
    }

    QCryptographicHash hash(QCryptographicHash::Md5);
    // The map's order makes the stamp independent of the order in which the iterator finds files.
    for (const auto& [path, png] : _pictures) hash.addData(QByteArrayView(png));
    _cacheStamp = hash.result().toHex().left(kStampDigits).toStdString();
}

std::optional<std::string> ItemCatalogue::list(const std::string& kind) const {
    // A known kind without pictures still gets a list, with no items.
    if (std::ranges::find(kKinds, kind) == kKinds.end()) return std::nullopt;
    std::string items;
    for (const auto& [path, png] : _pictures) {
        // Thumbnails are in the map too, but "items/thumbnails/" fails this prefix.
        if (!path.starts_with(kItemFolder + "acce_" + kind + "_")) continue;
        items += "<item><imageSumb>" + kThumbnailFolder + path.substr(kItemFolder.size()) + "</imageSumb><image>" +
                 path + "</image><attribute>" + kind + "</attribute></item>\n";
    }
    return "<result>\n<imgCache>" + _cacheStamp + "</imgCache>\n" + items + "</result>\n";
}

const std::string* ItemCatalogue::picture(const std::string& path) const {
    const auto found = _pictures.find(path);
    // The pointer lives as long as the catalogue, whose map stays unchanged after construction.
    return found == _pictures.end() ? nullptr : &found->second;
}

}  // namespace vizlume
