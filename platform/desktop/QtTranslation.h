#pragma once

#include <memory>
#include <string>
#include <string_view>

class QTranslator;

namespace vizlume {

/// The name of Qt's own translation for the language that the app shows for `languageTag`, such as "qtbase_zh_CN";
/// empty for English, which needs none, and for the languages that the app has no texts in, which it shows in English.
std::string qtTranslationName(std::string_view languageTag);

/// Qt's translation for `languageTag`, installed into the application while it lives, so that Qt's own dialogs speak
/// the app's language. Null when none is needed or none is installed; the latter leaves a line on standard error.
std::unique_ptr<QTranslator> installQtTranslation(std::string_view languageTag);

}  // namespace vizlume
