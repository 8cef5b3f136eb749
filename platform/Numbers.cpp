/*
 * Converts between numbers and decimal text with the locale-free charconv functions; both parsers
 * share one template.
 */
#include "platform/Numbers.h"

#include <charconv>
#include <cmath>

#include "platform/Strings.h"

namespace vizlume {
namespace {

template <class Number>
std::optional<Number> parse(std::string_view text) {
    text = trimmed(text);
    const char* end = text.data() + text.size();
    Number value{};
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The number must use up the whole text: "12px" stops at the "p" and fails, as do an empty
    // text and an overflow.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace

std::optional<double> parseReal(std::string_view text) {
    const auto value = parse<double>(text);
    // `from_chars` also reads "inf" and "nan", which are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<int> parseInt(std::string_view text) {
    return parse<int>(text);
}

std::string formatReal(double value) {
    char text[400];  // The longest double without an exponent has 327 characters.
    return {text, std::to_chars(text, text + sizeof text, value, std::chars_format::fixed).ptr};
}

}  // namespace vizlume
