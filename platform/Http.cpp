/*
 * Builds encoded query or form text and decides which URLs requests may use.
 */
#include "platform/Http.h"

#include <QHostAddress>
#include <QUrl>

#include "platform/Strings.h"
#include "platform/qt/Conversions.h"

namespace vizlume {

std::string percentEncode(std::string_view text, std::string_view keep) {
    return viewOf(text).toPercentEncoding(viewOf(keep)).toStdString();
}

std::string encodeFields(std::initializer_list<std::pair<std::string_view, std::string_view>> fields) {
    std::string encoded;
    // Only values are encoded; names go in as given. {"a", "x y"}, {"b", "1"} gives "a=x%20y&b=1".
    for (const auto& [name, value] : fields)
        encoded += concat(encoded.empty() ? "" : "&", name, "=", percentEncode(value));
    return encoded;
}

bool isSafeUrl(std::string_view url) {
    const QUrl parsed(toQt(url));
    // Covers the name "localhost" and loopback addresses such as 127.0.0.1.
    const bool isLocal = parsed.host() == "localhost" || QHostAddress(parsed.host()).isLoopback();
    return !parsed.host().isEmpty() && (parsed.scheme() == "https" || (parsed.scheme() == "http" && isLocal));
}

}  // namespace vizlume
