#pragma once

#include <map>
#include <string>
#include <vector>

#include <QDomElement>
#include <QStringList>

namespace vizlume {

/// Cuts the sprite sheets of assets/icons/ into stand-alone files that an SVG Tiny renderer can draw.
///
/// Each `<symbol>` is an icon, as large as its `viewBox` unless it gives a size. The children of `<defs>` are parts
/// and gradients that all sheets share. Beyond SVG Tiny, a sheet may use:
///  - custom properties (`style="--lips: #C03"`, `fill="var(--lips)"`), with their defaults on any sheet's root.
///    A gradient takes them from the shape that it paints;
///  - `class="mirrored"`, which draws an element a second time, reflected in x = 0;
///  - a part `<id>_active`, which replaces the part `<id>` in the pressed look. Only an icon with such a part has a
///    pressed look.
///
/// A malformed sheet, an id given twice and a reference to nothing throw.
class IconSheets {
public:
    void add(const std::string& name, const std::string& sheet);

    /// The SVG documents by file name: `<id>.svg`, and `<id>_active.svg` for a pressed look.
    std::map<std::string, std::string> cut() const;

private:
    using Properties = std::map<QString, QString>;

    /// One document in the making.
    struct Look {
        bool pressed = false;
        QStringList gradients;  ///< Markup; gradient n has the id `g<n>`.
    };

    QString document(const QDomElement& icon, bool pressed) const;
    QString markup(const QDomElement& element, Properties properties, Look& look) const;
    QString children(const QDomElement& element, const Properties& properties, Look& look) const;
    QString attributes(const QDomElement& element, const Properties& properties, Look& look) const;
    QString gradientId(const QString& name, const Properties& properties, Look& look) const;
    QDomElement part(const QString& id, const Look& look) const;

    std::vector<QDomDocument> _sheets;  ///< Own the elements below.
    std::map<QString, QDomElement> _icons;
    std::map<QString, QDomElement> _parts;
    Properties _defaults;
};

}  // namespace vizlume
