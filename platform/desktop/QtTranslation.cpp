#include "platform/desktop/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "platform/Log.h"
#include "platform/Strings.h"
#include "platform/qt/Conversions.h"

namespace vizlume {
namespace {

struct QtLanguage {
    std::string_view tagStart;
    std::string_view suffix;
};

// The app picks its texts by the start of the tag, as here, and Chinese by its script. Qt's Portuguese is Brazilian;
// it has no Thai yet, which then stays English.
constexpr QtLanguage kQtLanguages[] = {{"ja", "ja"},    {"ko", "ko"}, {"th", "th"}, {"es", "es"}, {"ar", "ar"},
                                       {"pt", "pt_BR"}, {"ru", "ru"}, {"fr", "fr"}, {"de", "de"}};

}  // namespace

std::string qtTranslationName(std::string_view languageTag) {
    if (languageTag.starts_with("zh")) {
        const std::string lower = toLower(languageTag);
        return lower == "zh-cn" || lower.starts_with("zh-hans") ? "qtbase_zh_CN" : "qtbase_zh_TW";
    }
    for (const QtLanguage& language : kQtLanguages) {
        if (languageTag.starts_with(language.tagStart)) return concat("qtbase_", language.suffix);
    }
    return {};
}

std::unique_ptr<QTranslator> installQtTranslation(std::string_view languageTag) {
    const std::string name = qtTranslationName(languageTag);
    if (name.empty()) return nullptr;
    auto translator = std::make_unique<QTranslator>();
    const QString directory = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(toQt(name), directory) || !QCoreApplication::installTranslator(translator.get())) {
        logLine(concat("no ", name, " in ", directory.toStdString(), ": Qt's dialogs stay in English"));
        return nullptr;
    }
    return translator;
}

}  // namespace vizlume
