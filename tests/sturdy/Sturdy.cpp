/*
 * Gives the fixture its seed and small screen, and fills the scripted answers from the item
 * catalogue.
 */
#include "tests/sturdy/Sturdy.h"

#include <QtGlobal>

#include "platform/Xml.h"
#include "service/ItemCatalogue.h"

namespace vizlume {

testing::internal::ParamGenerator<int> seeds(int usual) {
    // Range() leaves out its end: `usual` 3 with 2 rounds gives 1 to 6. An unset variable reads as
    // 0 and counts as one round.
    return testing::Range(1, 1 + usual * std::max(1, qEnvironmentVariableIntValue("VIZLUME_STURDY_ROUNDS")));
}

Sturdy::Sturdy() {
    setup.seed = GetParam();
    setup.width = 270;
    setup.height = 480;

    const ItemCatalogue catalogue;
    for (const std::string kind : {"glasses", "beard", "variety"}) {
        answers["items=" + kind] = *catalogue.list(kind);
        const Result<XmlElement> list = parseXml(*catalogue.list(kind));
        for (const XmlElement& item : list->children) {
            for (const XmlElement& field : item.children) {
                // A field that names no picture gives null and gets no answer.
                if (const std::string* picture = catalogue.picture(field.text)) answers[field.text] = *picture;
            }
        }
    }
}

}  // namespace vizlume
