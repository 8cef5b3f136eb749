/*
 * Writes prefixed lines to standard error; the debug variant asks a logging category first, then
 * takes the same path.
 */
#include "platform/Log.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include <QLoggingCategory>

namespace vizlume {

void logLine(std::string_view message) {
    std::string line(message);
    // As signed values, UTF-8 bytes above 127 could be negative and count as control characters.
    std::ranges::replace_if(
        line, [](unsigned char c) { return c < ' '; }, ' ');
    std::fprintf(stderr, "vizlume: %s\n", line.c_str());
}

void logDebug(std::string_view message) {
    static const QLoggingCategory category("vizlume", QtInfoMsg);
    if (category.isDebugEnabled()) logLine(message);
}

}  // namespace vizlume
