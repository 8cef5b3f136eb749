#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Result.h"

namespace vizlume {

// Paths are UTF-8 and separated by "/". Files are read and written whole.

bool fileExists(const std::string& path);
Result<std::string> readFile(const std::string& path);

/// Makes the directories on the way, writes beside the file's place and renames: after a failure or a crash the old
/// file, if there was one, is still whole.
Result<> writeFile(const std::string& path, std::string_view bytes);

/// Like `writeFile`, but never replaces a file: "name.jpg" becomes "name-2.jpg" and so on. Gives the path taken.
Result<std::string> writeNewFile(const std::string& path, std::string_view bytes);

/// A file that is not there counts as deleted.
Result<> deleteFile(const std::string& path);

/// The names of the files in a directory, sorted; none when it does not exist yet.
Result<std::vector<std::string>> listFiles(const std::string& directory);

/// When the file was written, in milliseconds since 1970.
std::optional<std::int64_t> fileTime(const std::string& path);

}  // namespace vizlume
