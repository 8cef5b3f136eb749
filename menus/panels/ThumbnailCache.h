#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/common/ED.h"
#include "platform/Bitmap.h"

namespace vizlume {

/// Fails for an image so large that it cannot be meant as a thumbnail.
Result<Bitmap> decodeThumbnail(std::string_view bytes);

/// One accessory's file in the cache directory. Failures are reported, and otherwise only cost a download.
class ThumbnailCache {
public:
    /// `savedName` comes from the service. One that would lead out of the cache directory gets no file.
    ThumbnailCache(ED& ed, std::string_view savedName);

    /// Empty unless the file is fresh and decodes; any other file is deleted.
    Bitmap read() const;
    void write(const Bitmap& thumbnail) const;

private:
    Bitmap decodeFile() const;

    ED& _ed;
    std::optional<std::string> _path;
};

}  // namespace vizlume
