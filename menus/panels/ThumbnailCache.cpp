/*
 * Keeps one decoded thumbnail per file on disk for three days. The constructor settles the path
 * once, and without a path read() gives an empty bitmap and write() does nothing. Callers treat an
 * empty bitmap as a miss, download the image and hand it to write(), which stores it as PNG.
 */
#include "menus/panels/ThumbnailCache.h"

#include <algorithm>

#include "platform/Files.h"
#include "platform/ImageCodecs.h"
#include "platform/Log.h"
#include "platform/Strings.h"

namespace vizlume {
namespace {

constexpr int kLargestSide = 512;
constexpr std::int64_t kCacheDays = 3;
constexpr std::int64_t kDay = 86'400'000;
constexpr std::string_view kSource = "@dLoadItem";

bool staysInDirectory(std::string_view path) {
    // A backslash separates on some systems, and a zero byte ends the name early.
    constexpr std::string_view kUnsafe("\\\0", 2);
    if (path.empty() || path.starts_with('/') || path.find_first_of(kUnsafe) != path.npos) return false;
    // Only a whole part counts: "a/../b" is refused, while "a..b/c" passes.
    return std::ranges::count(split(path, '/'), "..") == 0;
}

}  // namespace

Result<Bitmap> decodeThumbnail(std::string_view bytes) {
    return decodeImage(bytes, kLargestSide);
}

ThumbnailCache::ThumbnailCache(ED& ed, std::string_view savedName) : _ed(ed) {
    if (staysInDirectory(savedName)) _path = concat(ed.host().device().cacheDirectory, "/", savedName);
}

Bitmap ThumbnailCache::read() const {
    const auto written = _path ? fileTime(*_path) : std::nullopt;
    if (!written) return {};
    // The limit is 3 * 86,400,000 = 259,200,000 before now, and a file exactly that old is already
    // stale.
    const bool isFresh = *written > _ed.clock().wallTime() - kCacheDays * kDay;
    Bitmap thumbnail = isFresh ? decodeFile() : Bitmap();
    // Stale, unreadable and undecodable files all end up here as an empty bitmap.
    if (thumbnail.empty()) {
        if (const auto deleted = deleteFile(*_path); !deleted) logLine(deleted.error());
    }
    return thumbnail;
}

Bitmap ThumbnailCache::decodeFile() const {
    const auto bytes = readFile(*_path);
    if (!bytes) {
        _ed.reportError(kSource, "サムネイル画像のキャッシュをオープンできません。: " + bytes.error());
        return {};
    }
    const auto thumbnail = decodeThumbnail(*bytes);
    return thumbnail ? *thumbnail : Bitmap();
}

void ThumbnailCache::write(const Bitmap& thumbnail) const {
    if (!_path) return;
    if (const auto written = writeFile(*_path, encodePng(thumbnail)); !written) {
        _ed.reportError(kSource, "サムネイル画像のキャッシュを書き込みできません。: " + written.error());
    }
}

}  // namespace vizlume
