#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vizlume {

// Texts are UTF-8. The views that these functions return point into their argument.

std::string_view trimmed(std::string_view text);

/// The pieces between the separators, empty ones included.
std::vector<std::string_view> split(std::string_view text, char separator);

/// The lines, ended by CR LF, CR or LF. A text that ends in a line break has an empty last line.
std::vector<std::string_view> splitLines(std::string_view text);

/// Lowers the ASCII letters only.
std::string toLower(std::string_view text);

template <class... Texts>
std::string concat(const Texts&... texts) {
    std::string result;
    ((result += texts), ...);
    return result;
}

}  // namespace vizlume
