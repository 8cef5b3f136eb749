#pragma once

#include <span>
#include <string>
#include <string_view>

namespace vizlume {

/// Every text that the user sees. Labels are keys as well (of hub events, expressions and samples), so the texts are
/// filled once, before any screen is built. A backslash and an "n" in a text stand for a line break.
struct LangTexts {
#define TEXT(id) std::string id;
#include "app/common/LangIds.inc"
#undef TEXT

    /// Fills every text from the table of `Global.lang`.
    void loadXML();
};

inline LangTexts Lang;

/// Names a text in a table: `Lang.*id` is the text.
using LangId = std::string LangTexts::*;

struct NamedLangId {
    std::string_view name;
    LangId id;
};
std::span<const NamedLangId> langIds();

/// The code of the table for a device's language tag.
std::string_view chooseLanguage(std::string_view tag);

}  // namespace vizlume
