#include "tools/assetgen/items/Layouts.h"

#include <stdexcept>

#include <QPainter>
#include <QtMath>

#include "geometry/FaceMask.h"

namespace vizlume {
namespace {

constexpr int kRigidBridgeY = 315;
constexpr int kRigidBorder = 3;
/// The face view then shows about one pixel of the image on each pixel of the stage.
constexpr int kFaceMaskSide = 1440;
constexpr int kThumbnailSide = 110;
/// Face units that a thumbnail shows beside the accessory.
constexpr double kThumbnailMargin = 6;
/// Between these heights a view's centre may lie without cutting through the mannequin's mouth or eyes.
constexpr double kHighestFaceView = 28;
constexpr double kLowestFaceView = 92;

/// `view` is in face units.
QImage resampled(const Patch& patch, const QRectF& view, QSize size) {
    const QRect pixels = QRectF(patch.fromFace(view.topLeft()), patch.fromFace(view.bottomRight())).toRect();
    return patch.image.copy(pixels).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

/// A negative amount softens.
QImage sharpened(const QImage& image, double amount) {
    QImage result = image;
    for (int y = 1; y + 1 < image.height(); ++y) {
        for (int x = 1; x + 1 < image.width(); ++x) {
            const auto channel = [&](int (*of)(QRgb), int most) {
                const auto at = [&](int right, int down) {
                    return of(reinterpret_cast<const QRgb*>(image.constScanLine(y + down))[x + right]);
                };
                const int relief = 4 * at(0, 0) - at(-1, 0) - at(1, 0) - at(0, -1) - at(0, 1);
                return std::clamp(qRound(at(0, 0) + amount * relief), 0, most);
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

    // The stage enlarges the image 2.67 times, bilinearly. Softening before the last halving keeps thin highlights
    // from breaking into beads; sharpening after it gives back the contrast that the enlargement costs.
    const QImage soft = sharpened(resampled(accessory, view, view.size() * 2), -0.2);
    return sharpened(soft.scaled(view.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation), 0.18);
}

QImage faceMaskLayout(const Patch& accessory) {
    const double side = kFaceWidth / kFaceMaskFaceWidth;
    const QRectF view(-kFaceMaskNoseBridgeU * side, -kFaceMaskNoseBridgeV * side, side, side);
    return resampled(accessory, view, {kFaceMaskSide, kFaceMaskSide});
}

QImage thumbnail(const Patch& accessory, const Patch* mannequin) {
    const QRectF bounds = boundsOf(accessory);
    const double side = std::max({bounds.width(), bounds.height(), kFaceWidth}) + 2 * kThumbnailMargin;
    const double centreY =
        mannequin ? std::clamp(bounds.center().y(), kHighestFaceView, kLowestFaceView) : bounds.center().y();
    const QRectF view(-side / 2, centreY - side / 2, side, side);

    QImage image(kThumbnailSide, kThumbnailSide, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient backdrop(0, 0, 0, kThumbnailSide);
    backdrop.setStops({{0, QColor(0xD9DFE8)}, {1, QColor(0xFFFFFF)}});
    painter.fillRect(image.rect(), backdrop);
    if (mannequin) painter.drawImage(0, 0, resampled(*mannequin, view, image.size()));
    painter.drawImage(0, 0, resampled(accessory, view, image.size()));
    return image;
}

}  // namespace vizlume
