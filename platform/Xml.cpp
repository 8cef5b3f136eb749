/*
 * Reads XML into a tree of elements and writes such a tree back, through Qt's stream reader and
 * writer. Both ways recurse once per element. A reading error stays in the reader, where it ends
 * the loops at every level, until parseXml turns it into a Failure.
 */
#include "platform/Xml.h"

#include <algorithm>

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "platform/Strings.h"
#include "platform/qt/Conversions.h"

namespace vizlume {
namespace {

// Each level is one more recursive call, so this bounds the stack that a document can use.
constexpr int kMaxDepth = 64;

/// Reads the element whose start tag the reader stands on.
XmlElement readElement(QXmlStreamReader& reader, int depth) {
    XmlElement element{reader.name().toString().toStdString()};
    for (const QXmlStreamAttribute& attribute : reader.attributes()) {
        element.attributes[attribute.name().toString().toStdString()] = attribute.value().toString().toStdString();
    }
    if (depth > kMaxDepth) reader.raiseError("The elements nest too deeply.");
    // A nested call consumes its child's end tag, so an end tag seen here is this element's own.
    while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::EndElement) {
        if (reader.isStartElement()) {
            element.children.push_back(readElement(reader, depth + 1));
        } else if (reader.isCharacters()) {
            // Text between children is joined, without its place among them: `a<b/>c` gives "ac".
            element.text += reader.text().toString().toStdString();
        }
    }
    element.text = std::string(trimmed(element.text));
    return element;
}

void writeElement(QXmlStreamWriter& writer, const XmlElement& element) {
    writer.writeStartElement(toQt(element.name));
    for (const auto& [name, value] : element.attributes) writer.writeAttribute(toQt(name), toQt(value));
    if (!element.text.empty()) writer.writeCharacters(toQt(element.text));
    for (const XmlElement& child : element.children) writeElement(writer, child);
    writer.writeEndElement();
}

}  // namespace

const XmlElement* XmlElement::child(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    // Points into `children`, so adding or removing a child can invalidate it.
    return found == children.end() ? nullptr : &*found;
}

std::string_view XmlElement::childText(std::string_view childName) const {
    const XmlElement* found = child(childName);
    return found ? found->text : std::string_view();
}

void XmlElement::setChildText(std::string_view childName, std::string childText) {
    auto found = std::ranges::find(children, childName, &XmlElement::name);
    // Inserting may move the elements, so the iterator has to be taken anew from the result.
    if (found == children.end()) found = children.insert(found, {std::string(childName)});
    found->text = std::move(childText);
}

std::string_view XmlElement::attribute(std::string_view attributeName) const {
    const auto found = attributes.find(attributeName);
    // A missing attribute and an empty one look the same to the caller.
    return found == attributes.end() ? std::string_view() : found->second;
}

std::string XmlElement::toString() const {
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(2);
    writeElement(writer, *this);
    return bytes.trimmed().toStdString();
}

Result<XmlElement> parseXml(std::string_view text) {
    QXmlStreamReader reader(viewOf(trimmed(text)));
    XmlElement root;
    // Goes on after the root element, so that malformed text behind it is an error too.
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) root = readElement(reader, 1);
        // A document type without entities is accepted.
        if (reader.isDTD() && !reader.entityDeclarations().empty()) reader.raiseError("Entities are not supported.");
    }
    if (reader.hasError()) return Failure{reader.errorString().toStdString()};
    return root;
}

}  // namespace vizlume
