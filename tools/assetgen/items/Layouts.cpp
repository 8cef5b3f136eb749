#include "tools/assetgen/items/Layouts.h"

#include <QPainter>
#include <QtMath>
#include <stdexcept>

#include "geometry/FaceMask.h"

namespace vizlume {
namespace {

constexpr int kRigidBridgeY = 315;
constexpr int kRigidBorder = 3;
/// The face view then shows about one pixel of the image on each pixel of the stage.
constexpr int kFaceMaskSide = 1440;
constexpr int kThumbnailSide = 110;
/// Face units that a thumbnail shows beside the accessory, and at least from side to side.
constexpr double kThumbnailMargin = 6;
constexpr double kLeastThumbnailView = 190;

/// `view` is in face units.
QImage resampled(const Patch& patch, const QRectF& view, QSize size) {
    const QRect pixels = QRectF(patch.fromFace(view.topLeft()), patch.fromFace(view.bottomRight())).toRect();
    return patch.image.copy(pixels).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

/// The stage enlarges a rigid image 2.67 times, bilinearly; this gives back the contrast that doing so costs.
QImage sharpened(const QImage& image) {
    constexpr double kAmount = 0.14;
    QImage result = image;
    for (int y = 1; y + 1 < image.height(); ++y) {
        for (int x = 1; x + 1 < image.width(); ++x) {
            const auto channel = [&](int (*of)(QRgb), int most) {
                const auto at = [&](int right, int down) {
                    return of(reinterpret_cast<const QRgb*>(image.constScanLine(y + down))[x + right]);
                };
                const int relief = 4 * at(0, 0) - at(-1, 0) - at(1, 0) - at(0, -1) - at(0, 1);
                return std::clamp(qRound(at(0, 0) + kAmount * relief), 0, most);
            };
            const int alpha = channel(qAlpha, 255);
            reinterpret_cast<QRgb*>(result.scanLine(y))[x] =
                qRgba(channel(qRed, alpha), channel(qGreen, alpha), channel(qBlue, alpha), alpha);
        }
    }
    return result;
}

QRectF boundsOf(const Patch& patch) {
    return {patch.toFace({0, 0}), QSizeF(patch.image.size()) / kOversampling};
}

}  // namespace

QImage rigidLayout(const Patch& accessory) {
    const QRectF bounds = boundsOf(accessory);
    if (bounds.top() < kRigidBorder - kRigidBridgeY) throw std::runtime_error("an accessory is too tall");
    // No wider than needed: on a turned face the stage narrows the image toward its left edge, not its middle.
    const int halfWidth = qCeil(std::max(-bounds.left(), bounds.right())) + kRigidBorder;
    const int height = kRigidBridgeY + qCeil(std::max(0.0, bounds.bottom())) + kRigidBorder;
    const QRect view(-halfWidth, -kRigidBridgeY, 2 * halfWidth, height);
    return sharpened(resampled(accessory, view, view.size()));
}

QImage faceMaskLayout(const Patch& accessory) {
    const double side = kFaceWidth / kFaceMaskFaceWidth;
    const QRectF view(-kFaceMaskNoseBridgeU * side, -kFaceMaskNoseBridgeV * side, side, side);
    return resampled(accessory, view, {kFaceMaskSide, kFaceMaskSide});
}

QImage thumbnail(const Patch& accessory, const Patch& mannequin) {
    const QRectF bounds = boundsOf(accessory);
    const double side = std::max({bounds.width(), bounds.height(), kLeastThumbnailView}) + 2 * kThumbnailMargin;
    // The accessory rises in the picture until the eyes show, as far as there is room.
    const double centreY = std::clamp(0.0, bounds.center().y(), bounds.top() - kThumbnailMargin + side / 2);
    const QRectF view(-side / 2, centreY - side / 2, side, side);

    QImage image(kThumbnailSide, kThumbnailSide, QImage::Format_RGB32);
    image.fill(QColor(0xF7, 0xF3, 0xF1));
    QPainter painter(&image);
    for (const Patch& patch : {mannequin, accessory}) painter.drawImage(0, 0, resampled(patch, view, image.size()));
    return image;
}

}  // namespace vizlume
