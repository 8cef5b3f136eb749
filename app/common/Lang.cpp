/*
 * Picks a language code from the device's tag and fills the text fields from that language's XML
 * asset. One list of ids, included through a macro, yields the table linking XML ids to fields.
 */
#include "app/common/Lang.h"

#include <algorithm>

#include "app/common/Global.h"
#include "platform/Assets.h"
#include "platform/Strings.h"
#include "platform/Xml.h"

namespace vizlume {
namespace {

constexpr NamedLangId kIds[] = {
#define TEXT(id) {#id, &LangTexts::id},
#include "app/common/LangIds.inc"
#undef TEXT
};

struct Language {
    std::string_view tagStart;
    std::string_view code;
};

constexpr std::string_view kEnglish = "en";
constexpr std::string_view kSimplifiedChinese = "ch";
// A tag start may differ from its code, as with Korean: "ko-KR" gives "kr".
constexpr Language kLanguages[] = {{"ja", "ja"}, {"zh", "zh"}, {"ko", "kr"}, {"th", "th"}, {"es", "es"},
                                   {"ar", "ar"}, {"pt", "pt"}, {"ru", "ru"}, {"fr", "fr"}, {"de", "de"}};

}  // namespace

void LangTexts::loadXML() {
    // Simplified Chinese is chosen outside `kLanguages`, so it needs its own test here.
    const bool hasTable =
        Global.lang == kSimplifiedChinese || std::ranges::count(kLanguages, Global.lang, &Language::code) > 0;
    const XmlElement table = *parseXml(readAsset(concat("lang/", hasTable ? Global.lang : kEnglish, ".xml")));
    *this = {};
    // Unknown ids are skipped, missing ones keep their default, and the last of a repeated id
    // wins.
    for (const XmlElement& entry : table.children) {
        const auto* named = std::ranges::find(kIds, entry.attribute("id"), &NamedLangId::name);
        if (entry.name == "string" && named != std::end(kIds)) this->*named->id = entry.text;
    }
}

std::span<const NamedLangId> langIds() {
    return kIds;
}

std::string_view chooseLanguage(std::string_view tag) {
    const std::string lower = toLower(tag);
    // Must precede the loop, where "zh" would match first: "zh-Hans-CN" gives "ch", "zh-TW" gives
    // "zh".
    if (tag.starts_with("zh") && (lower == "zh-cn" || lower.starts_with("zh-hans"))) return kSimplifiedChinese;
    for (const Language& language : kLanguages) {
        if (tag.starts_with(language.tagStart)) return language.code;
    }
    return kEnglish;
}

}  // namespace vizlume
