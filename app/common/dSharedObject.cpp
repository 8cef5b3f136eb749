/*
 * Loads an XML file into a map of numbers and booleans, and writes the whole map back on `flush`.
 * Changes to `data` stay in memory until then. The path is fixed at construction, so
 * `Global.dirSharedObject` must be set before.
 */
#include "app/common/dSharedObject.h"

#include "app/common/Global.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/Xml.h"

namespace vizlume {

dSharedObject::dSharedObject(const std::string& key) : _path(Global.dirSharedObject + "/" + key) {
    if (!fileExists(_path)) return;
    const Result<std::string> text = readFile(_path);
    // A read error is passed on as if parsing had failed, so one check covers both.
    const Result<XmlElement> stored = text ? parseXml(*text) : text.failure();
    if (!stored) {
        logLine("the settings cannot be read: " + stored.error());
        return;
    }
    // Text that is neither a boolean nor a number is skipped, so the next `flush` drops it from
    // the file. Of two entries with the same name the later wins.
    for (const XmlElement& entry : stored->children) {
        if (entry.text == "true" || entry.text == "false") {
            data[entry.name] = entry.text == "true";
        } else if (const auto value = parseReal(entry.text)) {
            data[entry.name] = *value;
        }
    }
}

std::optional<double> dSharedObject::number(const std::string& name) const {
    const auto entry = data.find(name);
    if (entry == data.end()) return std::nullopt;
    return std::visit([](auto value) { return double(value); }, entry->second);
}

Result<> dSharedObject::flush() const {
    XmlElement stored{"data"};
    for (const auto& [name, value] : data) {
        const bool* flag = std::get_if<bool>(&value);
        stored.setChildText(name, !flag ? formatReal(std::get<double>(value)) : *flag ? "true" : "false");
    }
    return writeFile(_path, stored.toString());
}

}  // namespace vizlume
