/*
 * Shapes a single line of text into glyph runs that are kept for painting, and finds the line
 * breaks for longer texts. Both take their font from `fontFor`, which reads the substitution that
 * `preferFontsFor` sets. The language thus has to be set before the shaping: texts already shaped
 * keep their glyphs.
 */
#include <QFont>
#include <QGlyphRun>
#include <QLocale>
#include <QPainter>
#include <QTextLayout>

#include "platform/Artwork.h"
#include "platform/qt/Conversions.h"

namespace vizlume {
namespace {

// Free space at each edge of the box, in the box's own units and not in font sizes.
constexpr double kGutter = 2;
// In font sizes.
constexpr double kLineHeight = 1.2;
constexpr double kBaseline = 0.95;
// Room for ink beyond the box, on each side: 20 for a font size of 40.
constexpr double kOvershoot = 0.5;

QFont fontFor(const TextStyle& style) {
    QStringList families{"Noto Sans", "Noto Sans Arabic", "Noto Sans Thai"};
    // Families are tried in this order, so the last one serves the characters that the others
    // lack. Until `preferFontsFor` has run, the substitutes may be an empty list.
    families += style.font == kFontGothic ? QStringList{"Noto Sans CJK JP"} : QFont::substitutes(toQt(kFontSans));
    QFont font(families);
    font.setPixelSize(style.size);
    font.setBold(style.font == kFontBold);
    // Hinted advances would not scale with the window.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

class Text : public Artwork {
public:
    Text(std::string_view text, const TextStyle& style) : _size(style.size), _color(style.color) {
        QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
        // By the first letter: the dots that end an Arabic sentence belong on its left.
        option.setTextDirection(Qt::LayoutDirectionAuto);
        option.setWrapMode(QTextOption::NoWrap);
        option.setUseDesignMetrics(true);
        QTextLayout layout(toQt(text), fontFor(style));
        layout.setTextOption(option);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();

        _glyphs = layout.glyphRuns();
        // Taking off the ascent puts the baseline at the same height whichever font sets the line.
        // At size 40 it lies at 2 + 38 = 40, so an ascent of 43 gives an origin of -3.
        _origin = {kGutter + style.margin, kGutter + kBaseline * _size - line.ascent()};
        // The height follows from the font size alone: 40 gives 48 + 4 = 52.
        _bounds = {0, 0, std::ceil(line.naturalTextWidth()) + 2 * _origin.x(),
                   std::round(kLineHeight * _size) + 2 * kGutter};
    }

    Rect bounds() const override { return _bounds; }
    Rect inkBounds() const override { return _bounds.expanded(kOvershoot * _size, kOvershoot * _size); }

    void paint(QPainter& painter) const override {
        painter.setPen(toQt(Color{_color}));
        for (const QGlyphRun& run : _glyphs) painter.drawGlyphRun(_origin, run);
    }

private:
    int _size;
    Rgb _color;
    QList<QGlyphRun> _glyphs;
    QPointF _origin;
    Rect _bounds;
};

}  // namespace

std::shared_ptr<const Artwork> shapeText(std::string_view text, const TextStyle& style) {
    return std::make_shared<Text>(text, style);
}

std::vector<std::string> wrapText(std::string_view text, const TextStyle& style, double width) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    QTextLayout layout(toQt(text), fontFor(style));
    layout.setTextOption(option);
    std::vector<std::string> lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Takes off the gutter and margin that `Text` adds on both sides: a width of 300 with a
        // margin of 8 leaves 280. This must come before the line's length is read, as the width
        // decides where it breaks.
        line.setLineWidth(width - 2 * (kGutter + style.margin));
        lines.push_back(layout.text().mid(line.textStart(), line.textLength()).trimmed().toStdString());
    }
    layout.endLayout();
    return lines;
}

void preferFontsFor(std::string_view languageTag) {
    const QLocale locale(toQt(languageTag));
    // Han characters share code points across languages but differ in shape by region. Any
    // language not named here, English included, gets "SC".
    const char* region = locale.language() == QLocale::Japanese             ? "JP"
                         : locale.language() == QLocale::Korean             ? "KR"
                         : locale.script() == QLocale::TraditionalHanScript ? "TC"
                                                                            : "SC";
    // `insertSubstitution` appends, so without this an earlier region would stay ahead of the new
    // one.
    QFont::removeSubstitutions(toQt(kFontSans));
    QFont::insertSubstitution(toQt(kFontSans), QString("Noto Sans CJK ") + region);
}

}  // namespace vizlume
