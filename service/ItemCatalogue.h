#pragma once

#include <map>
#include <optional>
#include <string>

namespace vizlume {

/// The embedded accessories: items/acce_<kind>_<name>.png, each with a thumbnail of that name in items/thumbnails/.
/// It owns a copy of every picture and never touches the file system.
class ItemCatalogue {
public:
    ItemCatalogue();

    /// The XML list of "glasses", "beard" or "variety"; none for any other kind.
    std::optional<std::string> list(const std::string& kind) const;

    /// The PNG at a path that a list names, else null.
    const std::string* picture(const std::string& path) const;

private:
    std::map<std::string, std::string> _pictures;
    std::string _cacheStamp;  ///< Changes whenever a picture does.
};

}  // namespace vizlume
