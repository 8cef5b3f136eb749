/*
 * Reads the language tables from the assets and checks that each is complete, translated and free
 * of equal labels within a category. Both tests run once per language code on the map from id to
 * text that readTable builds. A table that does not parse comes back empty, which the size check
 * then reports.
 */
#include <algorithm>
#include <map>
#include <ranges>
#include <regex>
#include <set>
#include <string>

#include <gmock/gmock.h>

#include "platform/Assets.h"
#include "platform/Strings.h"
#include "platform/Xml.h"

namespace vizlume {
namespace {

using testing::HasSubstr;

std::map<std::string, std::string> readTable(std::string_view code) {
    const auto root = parseXml(readAsset(concat("lang/", code, ".xml")));
    std::map<std::string, std::string> table;
    if (!root) return table;
    for (const XmlElement& entry : root->children) {
        // emplace keeps the first text of a repeated id and reports false, so a duplicate fails
        // here instead of vanishing in the map.
        EXPECT_TRUE(table.emplace(entry.attribute("id"), entry.text).second) << entry.attribute("id") << " twice";
    }
    return table;
}

class LanguageTable : public testing::TestWithParam<const char*> {};

TEST_P(LanguageTable, IsCompleteAndTranslated) {
    const auto english = readTable("en");
    auto table = readTable(GetParam());
    ASSERT_EQ(table.size(), 171u);
    // operator[] gives a missing id an empty text, so missing and empty ones fail alike. It also
    // adds the id, so the size has to be checked before.
    for (const auto& [id, text] : english) EXPECT_NE(table[id], "") << id;

    // Backslashes followed by the letter n, two characters each, not line breaks.
    EXPECT_THAT(table["strRateMeTxt"], HasSubstr("\\n\\n"));
    EXPECT_THAT(table["strRateMeTxt"], HasSubstr(table["strRateMeYes"]));

    // Names and loan words such as "Pop" and "Position" are shared; a table copied from English shares far more.
    if (GetParam() == std::string("en")) return;
    EXPECT_LT(std::ranges::count_if(english, [&](const auto& entry) { return table[entry.first] == entry.second; }),
              35);
}

// Labels are parts of event names, so two equal ones in a category would be one button.
TEST_P(LanguageTable, KeepsTheLabelsOfEachCategoryApart) {
    // A pattern must match the whole id: strIconMenuMakeup itself belongs to the first group, and
    // longer ids that begin with it to the makeup group.
    const char* const categories[] = {
        "strIconMenu(Model|Simulation|Expressions|Makeup|Accessories)",
        "strIconMenuTop.+",
        "strIconMenuModel.+",
        "strIconMenuSimulation.+",
        "strIconMenuMakeup.+|strMakeupSamples.+",
        "strIconMenuExpressions.+",
        "strIconMenuAccessories.+",
        "strIconMenuShare.+",
        "strGageTitleMakeup.+",
    };
    const auto table = readTable(GetParam());
    for (const char* category : categories) {
        const std::regex ids(category);
        std::set<std::string> labels;
        for (const auto& [id, text] : table) {
            if (!std::regex_match(id, ids)) continue;
            EXPECT_TRUE(labels.insert(text).second) << id << " repeats " << text;
        }
        // Fails a pattern that matches next to nothing and would otherwise pass unnoticed.
        EXPECT_GE(labels.size(), 3u) << category;
    }

    // Whichever button bears the compare label compares while it is held.
    EXPECT_EQ(std::ranges::count(table | std::views::values, table.at("strIconMenuTopCompare")), 1);
}

INSTANTIATE_TEST_SUITE_P(All, LanguageTable,
                         testing::Values("en", "ja", "ch", "zh", "kr", "th", "es", "ar", "pt", "ru", "fr", "de"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace vizlume
