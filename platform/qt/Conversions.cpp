/*
 * Translates colours, paths and bitmaps between the program's types and Qt's. The two views lend a
 * bitmap's pixels to Qt without copying, while `toBitmap` copies an image into a bitmap of its
 * own. Both directions rely on one pixel format, `kFormat`.
 */
#include "platform/qt/Conversions.h"

#include <algorithm>

#include "platform/Numbers.h"

namespace vizlume {
namespace {

constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;
constexpr double kFarthest = 1e7;

}  // namespace

QColor toQt(Color color) {
    // Alpha is a fraction, scaled and rounded to 16 bits: 0.5 gives 32768. The clamp holds values
    // outside 0 to 1 at the ends.
    const int alpha = std::clamp(toInt(color.alpha * 65535 + 0.5), 0, 65535);
    // Multiplying by 257 spreads 8 bits over 16 exactly: 0 stays 0 and 255 becomes 65535.
    return QColor::fromRgba64(redOf(color.rgb) * 257, greenOf(color.rgb) * 257, blueOf(color.rgb) * 257, alpha);
}

QPainterPath toQt(const Path& path, FillRule rule) {
    // Comparisons with NaN are false, so this one test also rejects points that are not numbers.
    // One bad point empties the whole path.
    const auto isNear = [](Point p) { return std::abs(p.x) < kFarthest && std::abs(p.y) < kFarthest; };
    if (!std::ranges::all_of(path.points(), isNear)) return {};

    QPainterPath result;
    result.setFillRule(rule == FillRule::NonZero ? Qt::WindingFill : Qt::OddEvenFill);
    // Commands and points are separate lists read in step: a move or line uses one point, a cubic
    // three and a close none. The path must hold as many points as its commands use.
    auto point = path.points().begin();
    for (const Path::Command command : path.commands()) {
        switch (command) {
            case Path::Command::Move: result.moveTo(toQt(*point++)); break;
            case Path::Command::Line: result.lineTo(toQt(*point++)); break;
            case Path::Command::Cubic:
                result.cubicTo(toQt(point[0]), toQt(point[1]), toQt(point[2]));
                point += 3;
                break;
            case Path::Command::Close: result.closeSubpath(); break;
        }
    }
    return result;
}

QImage viewOf(const Bitmap& bitmap) {
    // Given const bytes, Qt copies the pixels before a change, so painting on this view leaves the
    // bitmap alone; the mutable view writes through.
    return {reinterpret_cast<const uchar*>(bitmap.pixels().data()), bitmap.width(), bitmap.height(), kFormat};
}

QImage mutableViewOf(Bitmap& bitmap) {
    return {reinterpret_cast<uchar*>(bitmap.mutablePixels().data()), bitmap.width(), bitmap.height(), kFormat};
}

Bitmap toBitmap(QImage image) {
    // The conversion must come first, as the loop below reads each line as `Pixel` values.
    image.convertTo(kFormat);
    Bitmap bitmap(image.width(), image.height());
    Pixel* target = bitmap.mutablePixels().data();
    // Goes line by line because an image may pad its lines or keep them apart, whereas the
    // bitmap's pixels follow one another.
    for (int y = 0; y < bitmap.height(); ++y) {
        target = std::copy_n(reinterpret_cast<const Pixel*>(image.constScanLine(y)), bitmap.width(), target);
    }
    return bitmap;
}

}  // namespace vizlume
