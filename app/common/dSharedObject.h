#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

#include "platform/Result.h"

namespace vizlume {

/// The settings store: named numbers and booleans that outlive the run, in one file per key. It reads the file once,
/// when it is made; a missing or unreadable file reads as empty.
class dSharedObject {
public:
    explicit dSharedObject(const std::string& key);

    /// A boolean counts as 1 or 0.
    std::optional<double> number(const std::string& name) const;

    /// Writes `data` whole. After a failure the old file is still there.
    Result<> flush() const;

    std::map<std::string, std::variant<double, bool>> data;

private:
    std::string _path;
};

}  // namespace vizlume
