#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Result.h"

namespace vizlume {

/// An element with all that it holds; a value, so a copy is deep.
struct XmlElement {
    std::string name;
    std::string text;  ///< Its own character data, without the white space around it.
    std::map<std::string, std::string, std::less<>> attributes;
    std::vector<XmlElement> children;

    bool operator==(const XmlElement&) const = default;

    /// The first child of that name, or null.
    const XmlElement* child(std::string_view childName) const;
    /// Empty when there is no such child.
    std::string_view childText(std::string_view childName) const;
    /// Replaces the text of the first child of that name, or appends one.
    void setChildText(std::string_view childName, std::string childText);
    std::string_view attribute(std::string_view attributeName) const;

    /// UTF-8 without a declaration: one element a line, children indented by two spaces.
    std::string toString() const;
};

/// The root element. Entity declarations and absurdly deep nesting fail like any other malformed text.
Result<XmlElement> parseXml(std::string_view text);

}  // namespace vizlume
