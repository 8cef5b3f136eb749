#pragma once

#include <string_view>

#include <QImage>
#include <QPainterPath>
#include <QString>
#include <QTransform>

#include "platform/Bitmap.h"
#include "platform/Path.h"

namespace vizlume {

inline QString toQt(std::string_view text) {
    return QString::fromUtf8(text.data(), text.size());
}
inline QPointF toQt(Point point) {
    return {point.x, point.y};
}
inline QRectF toQt(const Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}
inline QRect toQt(const PixelRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}
inline QTransform toQt(const Matrix& m) {
    return {m.a, m.b, m.c, m.d, m.tx, m.ty};
}
QColor toQt(Color color);

/// Empty when a point is not finite or lies absurdly far out.
QPainterPath toQt(const Path& path, FillRule rule = FillRule::NonZero);

/// The bytes without a copy; they must outlive the result.
inline QByteArray viewOf(std::string_view bytes) {
    return QByteArray::fromRawData(bytes.data(), bytes.size());
}

/// The pixels without a copy; the bitmap must outlive the result.
QImage viewOf(const Bitmap& bitmap);
QImage mutableViewOf(Bitmap& bitmap);

Bitmap toBitmap(QImage image);

}  // namespace vizlume
