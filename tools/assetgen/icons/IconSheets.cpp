/*
 * Rewrites sprite sheets as one SVG text per icon and look, with properties and references
 * resolved. add() fills the tables that all sheets share; cut() then draws each icon unpressed and
 * pressed. The walk goes through document(), children(), markup() and attributes(), and returns to
 * markup() for a referenced part or gradient. Properties are only handed down, while one Look goes
 * along by reference and gathers the gradients.
 */
#include "tools/assetgen/icons/IconSheets.h"

#include <stdexcept>

namespace vizlume {
namespace {

constexpr char kPressedSuffix[] = "_active";

/// The set is drawn in one pen, which a shape changes only where it must.
constexpr char kDocument[] =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="%1" height="%2" viewBox="%3"><defs>%4</defs>)"
    R"(<g fill="none" stroke="%5" stroke-width="2" stroke-linecap="round" stroke-linejoin="round">%6</g></svg>)";

template <typename Value>
const Value& lookUp(const std::map<QString, Value>& table, const QString& name) {
    const auto found = table.find(name);
    if (found == table.end()) throw std::runtime_error("nothing is called " + name.toStdString());
    return found->second;
}

// The tables outlive one call, so ids must differ across all sheets. An empty tag matches every
// child element; children without an id share one key, so a second one throws.
void collect(std::map<QString, QDomElement>& table, const QDomElement& parent, const QString& tag = {}) {
    for (auto child = parent.firstChildElement(tag); !child.isNull(); child = child.nextSiblingElement(tag)) {
        const QString id = child.attribute("id");
        if (!table.emplace(id, child).second) throw std::runtime_error("two things are called " + id.toStdString());
    }
}

// Overwrites what the map already holds, so the style read last wins. The value is all that
// follows the first colon.
void readProperties(const QDomElement& element, std::map<QString, QString>& properties) {
    for (const QString& declaration : element.attribute("style").split(';', Qt::SkipEmptyParts)) {
        properties[declaration.section(':', 0, 0).trimmed()] = declaration.section(':', 1).trimmed();
    }
}

/// "x" for the value "<opening>x)", else empty.
QString argument(const QString& value, const QString& opening) {
    return value.startsWith(opening) ? value.sliced(opening.size()).chopped(1) : QString();
}

}  // namespace

void IconSheets::add(const std::string& name, const std::string& sheet) {
    QDomDocument& parsed = _sheets.emplace_back();
    QString error;
    int line = 0;
    if (!parsed.setContent(QByteArray::fromStdString(sheet), &error, &line)) {
        throw std::runtime_error(name + ":" + std::to_string(line) + ": " + error.toStdString());
    }
    const QDomElement root = parsed.documentElement();
    readProperties(root, _defaults);
    collect(_parts, root.firstChildElement("defs"));
    collect(_icons, root, "symbol");
}

std::map<std::string, std::string> IconSheets::cut() const {
    std::map<std::string, std::string> files;
    for (const auto& [id, icon] : _icons) {
        const QString normal = document(icon, false);
        const QString pressed = document(icon, true);
        files[id.toStdString() + ".svg"] = normal.toStdString();
        if (pressed != normal) files[id.toStdString() + kPressedSuffix + ".svg"] = pressed.toStdString();
    }
    return files;
}

QString IconSheets::document(const QDomElement& icon, bool pressed) const {
    Properties properties = _defaults;
    readProperties(icon, properties);
    Look look{pressed};
    // Must come before the loop below, because drawing is what fills look.gradients.
    const QString drawing = children(icon, properties, look);

    QString gradients;
    for (int n = 0; n < look.gradients.size(); ++n) {
        QString gradient = look.gradients[n];
        // The stored markup has no id. It goes in before the first '>', which ends the opening
        // tag.
        gradients += gradient.insert(gradient.indexOf('>'), QString(R"( id="g%1")").arg(n));
    }
    const QString box = icon.attribute("viewBox");
    const QString width = icon.attribute("width", box.section(' ', 2, 2));
    const QString height = icon.attribute("height", box.section(' ', 3, 3));
    return QString(kDocument).arg(width, height, box, gradients, lookUp(properties, "--ink"), drawing);
}

// Takes the properties by value, so that an element's style reaches itself and its descendants but
// not its siblings. A `use` becomes a group around the part it names, and that part sees the
// properties set on the `use`.
QString IconSheets::markup(const QDomElement& element, Properties properties, Look& look) const {
    readProperties(element, properties);
    const bool isUse = element.tagName() == "use";
    const QString content = isUse ? markup(part(element.attribute("href").mid(1), look), properties, look)
                                  : children(element, properties, look);
    const QString once =
        QString("<%1%2>%3</%1>").arg(isUse ? "g" : element.tagName(), attributes(element, properties, look), content);
    if (element.attribute("class") != "mirrored") return once;
    return once + "<g transform=\"scale(-1 1)\">" + once + "</g>";
}

QString IconSheets::children(const QDomElement& element, const Properties& properties, Look& look) const {
    QString text;
    for (auto child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        text += markup(child, properties, look);
    }
    return text;
}

// Sorting makes equal drawings equal as text, which cut() needs to compare the two looks and
// gradientId() to find a repeated gradient.
QString IconSheets::attributes(const QDomElement& element, const Properties& properties, Look& look) const {
    // Qt keeps attributes in an order that changes from run to run.
    std::map<QString, QString> sorted;
    const QDomNamedNodeMap nodes = element.attributes();
    for (int i = 0; i < nodes.count(); ++i) sorted[nodes.item(i).nodeName()] = nodes.item(i).nodeValue();
    for (const char* spent : {"id", "href", "class", "style"}) sorted.erase(spent);

    QString text;
    for (auto [name, value] : sorted) {
        // Properties come first because their values may name a gradient: "var(--lips)" can turn
        // into "url(#shine)" here and into "url(#g0)" below.
        if (const QString property = argument(value, "var("); !property.isEmpty()) {
            value = lookUp(properties, property);
        }
        if (const QString gradient = argument(value, "url(#"); !gradient.isEmpty()) {
            value = "url(#" + gradientId(gradient, properties, look) + ")";
        }
        text += QString(R"( %1="%2")").arg(name, value.simplified());
    }
    return text;
}

// Writes the gradient with the properties of the shape it paints. One gradient used in two colours
// therefore gives two entries, g0 and g1, while a repeat in the same colours finds its earlier
// entry.
QString IconSheets::gradientId(const QString& name, const Properties& properties, Look& look) const {
    const QString gradient = markup(part(name, look), properties, look);
    if (!look.gradients.contains(gradient)) look.gradients.append(gradient);
    return QString("g%1").arg(look.gradients.indexOf(gradient));
}

QDomElement IconSheets::part(const QString& id, const Look& look) const {
    const bool replaced = look.pressed && _parts.contains(id + kPressedSuffix);
    return lookUp(_parts, replaced ? id + kPressedSuffix : id);
}

}  // namespace vizlume
