#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Color.h"
#include "platform/Geometry.h"

class QPainter;

namespace vizlume {

/// Something that Qt draws for us at any scale, from the origin: an SVG picture or a line of text. Immutable.
class Artwork {
public:
    virtual ~Artwork() = default;

    /// The room that it takes in a layout.
    virtual Rect bounds() const = 0;
    /// Where it may put ink; the marks of some scripts reach beyond their line.
    virtual Rect inkBounds() const { return bounds(); }
    virtual void paint(QPainter& painter) const = 0;
};

/// An embedded SVG picture. Its width and height are its size in stage units.
std::shared_ptr<const Artwork> loadPicture(std::string_view assetName);

inline constexpr std::string_view kFontSans = "_sans";
inline constexpr std::string_view kFontGothic = "_ゴシック";
inline constexpr std::string_view kFontBold = "arialbd";

struct TextStyle {
    std::string_view font = kFontSans;  ///< one of the three device fonts above
    int size = 24;
    Rgb color = 0;
    double margin = 0;  ///< on the left and on the right
};

/// One shaped line, with a gutter of 2 all round. Its height follows from the size alone, whatever the script.
std::shared_ptr<const Artwork> shapeText(std::string_view text, const TextStyle& style);

/// Breaks a text, where its script allows, into lines that `shapeText` makes at most `width` wide.
std::vector<std::string> wrapText(std::string_view text, const TextStyle& style, double width);

/// Han characters have regional forms: texts shaped from now on take those of this language tag.
void preferFontsFor(std::string_view languageTag);

}  // namespace vizlume
