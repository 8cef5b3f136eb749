/*
 * Splits an SVG drawing into parts and renders each alone, so that every part can get its own
 * material later. PartCutter walks the XML down to the elements with a class, carrying the
 * enclosing groups along as text, and wraps each such element in them again for rendering. The
 * rest reads a part's numbers, trims its image and gives the slope of its dome.
 */
#include "tools/assetgen/items/Parts.h"

#include <cmath>
#include <stdexcept>

#include <QDomDocument>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

#include "tools/assetgen/Images.h"

namespace vizlume {
namespace {

/// Face units around a part; shadows, blurs and stray hairs stay within them.
constexpr double kPartMargin = 20;

QString textOf(const QDomNode& node) {
    QString text;
    QTextStream stream(&text);
    stream << node;
    return text;
}

/// Cuts a drawing into one small SVG document for each part, and renders those.
class PartCutter {
public:
    explicit PartCutter(const std::string& svg) : _whole(QByteArray::fromStdString(svg)) {
        if (!_document.setContent(QByteArray::fromStdString(svg))) throw std::runtime_error("not XML: " + svg);
        _definitions = _document.documentElement().firstChildElement("defs");
    }

    // Moves the parts out, so a cutter serves for one call.
    std::vector<Part> cut() {
        visitChildren(_document.documentElement(), "%1");
        return std::move(_parts);
    }

private:
    /// `context` is the enclosing groups as text, with %1 where the content goes.
    void visitChildren(const QDomElement& parent, const QString& context) {
        for (QDomElement child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
            visit(child, context);
        }
    }

    // A class ends the descent: whatever lies inside that element belongs to its part. Elements
    // without a class are skipped unless they are a group or a `use`.
    void visit(const QDomElement& element, const QString& context) {
        if (element.hasAttribute("class")) {
            addPart(element, context);
        } else if (element.tagName() == "g") {
            // arg() does not look again at the text it inserts, so the %1 inside the new group
            // survives as the place for the next level.
            visitChildren(element, context.arg(groupLike(element)));
        } else if (element.tagName() == "use") {
            visit(definition(element.attribute("xlink:href").mid(1)), context.arg(groupLike(element)));
        }
    }

    // Hands on only these three attributes. Others set on an enclosing group do not reach the
    // part.
    QString groupLike(const QDomElement& element) const {
        QString group = "<g";
        for (const char* name : {"transform", "fill", "stroke"}) {
            if (element.hasAttribute(name)) group += QString(" %1='%2'").arg(name, element.attribute(name));
        }
        return group + ">%1</g>";
    }

    QDomElement definition(const QString& id) const {
        for (QDomElement child = _definitions.firstChildElement(); !child.isNull();
             child = child.nextSiblingElement()) {
            if (child.attribute("id") == id) return child;
        }
        throw std::runtime_error("no definition " + id.toStdString());
    }

    // The attributes must be stored before numbers() is called, since it reads them. Dome and
    // combs are taken as written; transforms on enclosing groups move the drawn shape but not
    // them.
    void addPart(const QDomElement& element, const QString& context) {
        Part part;
        part.classes = element.attribute("class").split(' ');
        const QDomNamedNodeMap attributes = element.attributes();
        for (int i = 0; i < attributes.size(); ++i) {
            part.attributes[attributes.item(i).nodeName()] = attributes.item(i).nodeValue();
        }
        if (const std::vector<double> dome = part.numbers("dome"); !dome.empty()) {
            // "0 40 90 60" means the centre (0, 40) and radii of 90 across and 60 down. Fewer than
            // four numbers throw.
            part.dome = {{dome.at(0), dome.at(1)}, {dome.at(2), dome.at(3)}, part.is("mirrored")};
        }
        for (QDomElement line = element.firstChildElement("line"); !line.isNull();
             line = line.nextSiblingElement("line")) {
            const auto value = [&line](const char* name) { return line.attribute(name).toDouble(); };
            part.combs.emplace_back(value("x1"), value("y1"), value("x2"), value("y2"));
        }

        QString content = context.arg(textOf(element));
        // The reflection wraps the enclosing groups too, so it is about x = 0 of the whole
        // drawing, not of a moved group.
        if (part.is("mirrored")) content += "<g transform='scale(-1 1)'>" + content + "</g>";
        part.flat = render(content).trimmed(qRound(kPartMargin * kOversampling));
        _parts.push_back(std::move(part));
    }

    // The definitions go in with each part so that its references still resolve. With the view box
    // "-150 -100 300 200" the image has 1200 by 800 pixels and its origin is (-600, -400).
    Patch render(const QString& content) const {
        const QRectF box = _whole.viewBoxF();
        const QString svg =
            "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink'"
            " stroke-linecap='round' stroke-linejoin='round'>" +
            textOf(_definitions) + content + "</svg>";
        QSvgRenderer renderer(svg.toUtf8());
        renderer.setViewBox(box);
        Patch patch{blankImage((box.size() * kOversampling).toSize()), (box.topLeft() * kOversampling).toPoint()};
        QPainter painter(&patch.image);
        renderer.render(&painter);
        return patch;
    }

    QSvgRenderer _whole;
    QDomDocument _document;
    QDomElement _definitions;
    std::vector<Part> _parts;
};

}  // namespace

Patch Patch::trimmed(int margin) const {
    QRect used;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int left = 0;
        int right = image.width();
        while (left < right && qAlpha(row[left]) == 0) ++left;
        while (left < right && qAlpha(row[right - 1]) == 0) --right;
        if (left < right) used |= QRect(left, y, right - left, 1);
    }
    if (used.isEmpty()) throw std::runtime_error("a part draws nothing");
    // The margin may reach beyond the image; copy() fills such pixels with transparency. The
    // origin moves along, so the pixels keep their place on the face.
    used.adjust(-margin, -margin, margin, margin);
    return {image.copy(used), origin + used.topLeft()};
}

Vec Dome::slopeAt(QPointF point) const {
    // Radii that were never set count as empty too, which makes the part flat and avoids a
    // division by zero.
    if (radii.isEmpty()) return {};
    // A mirrored part has a dome on each side: with the centre at x = 40, a point at x = -10 uses
    // -40.
    const double centreX = mirrored ? std::copysign(centre.x(), point.x()) : centre.x();
    const Vec offset{(point.x() - centreX) / radii.width(), (point.y() - centre.y()) / radii.height()};
    // An offset of (0.6, 0) gives -0.6 / 0.8 = -0.75. The floor of 0.03 keeps the root real and
    // the slope finite at the rim and beyond it.
    return offset / -std::sqrt(std::max(0.03, 1 - dot(offset, offset)));
}

// The fallback stands in for a missing or blank attribute only; a word that is not a number counts
// as 0.
double Part::number(const QString& name, double fallback) const {
    const std::vector<double> values = numbers(name);
    return values.empty() ? fallback : values.front();
}

std::vector<double> Part::numbers(const QString& name) const {
    std::vector<double> values;
    for (const QString& word : attributes.value("data-" + name).split(' ', Qt::SkipEmptyParts)) {
        values.push_back(word.toDouble());
    }
    return values;
}

std::vector<Part> partsOf(const std::string& svg) {
    return PartCutter(svg).cut();
}

}  // namespace vizlume
