#pragma once

#include <string_view>

namespace vizlume {

/// Leaves one plain line on standard error. Control characters, which outside input may bring, become blanks.
void logLine(std::string_view message);

/// For developers: shows only with QT_LOGGING_RULES=vizlume.debug=true.
void logDebug(std::string_view message);

}  // namespace vizlume
