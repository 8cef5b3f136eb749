/*
 * Paints the pictures of the shape picker by layering a simple eye and the given artwork in face
 * units, then cutting out a square view and shrinking it. lashIcon and browIcon differ only in the
 * view and the layers they hand to icon, which paints skin, eye and artwork in that order. Both
 * views must lie within kEyeRegion, since nothing is painted beyond it. paintOwnBrow returns
 * artwork rather than an icon, and browIcon tints it like any other brow.
 */
#include "tools/assetgen/cosmetics/Icons.h"

#include <algorithm>

#include "tools/assetgen/Images.h"
#include "tools/assetgen/cosmetics/Brows.h"

namespace vizlume {
namespace {

constexpr int kIconSide = 192;
constexpr QRectF kLashView(-394, -134, 284, 284);
constexpr QRectF kBrowView(-448, -244, 392, 392);

// Sets no pen of its own: drawEye calls drawBand first, which leaves Qt::NoPen, so the discs get
// no outline. Inside the first stop the gradient stays dark, which makes a pupil of radius 0.36 *
// 39, about 14.
void drawIris(QPainter& painter, QPointF centre) {
    constexpr double kRadius = 39;
    QRadialGradient iris(centre, kRadius);
    iris.setStops({{0.36, QColor(0x140E0C)},
                   {0.42, QColor(0x6B4428)},
                   {0.72, QColor(0x93673D)},
                   {0.92, QColor(0x4A3020)},
                   {1, QColor(0x2E2019)}});
    painter.setBrush(iris);
    painter.drawEllipse(centre, kRadius, kRadius);
    painter.setBrush(QColor(255, 255, 255, 235));
    painter.drawEllipse(centre + QPointF(13, -11), 6.5, 6.5);
}

void drawEye(QPainter& painter, const Lids& lids) {
    const QPolygonF upper = lids.upper.polyline();
    QPolygonF opening = lids.lower.polyline();
    // Both lids run from the outer corner to the inner, so one is turned round to make a loop that
    // does not cross itself.
    std::reverse(opening.begin(), opening.end());
    opening << upper;
    const QPointF centre = opening.boundingRect().center();

    QRadialGradient socket(centre - QPointF(0, 14), 150);
    socket.setStops({{0.3, QColor(196, 134, 112, 70)}, {1, QColor(196, 134, 112, 0)}});
    painter.fillRect(kEyeRegion, socket);
    // Widest in the middle: spindle(3) gives 3.6 at s = 0.5 and 0.6 at either corner.
    const auto spindle = [](double width) { return [=](double s) { return width * 4 * s * (1 - s) + 0.6; }; };
    drawBand(painter, upper.translated(-2, -24), spindle(3), 0.16);

    painter.save();
    QPainterPath clip;
    clip.addPolygon(opening);
    painter.setClipPath(clip);
    QRadialGradient white(centre, 96);
    white.setStops({{0.5, QColor(0xFBF8F6)}, {0.85, QColor(0xE8D8D2)}, {1, QColor(0xDDA39A)}});
    painter.fillRect(kEyeRegion, white);
    drawIris(painter, centre - QPointF(-2, 5));
    // The band is centred on the lid's edge, so the clip keeps only its lower half, a shade on the
    // eyeball about 11 units deep.
    drawBand(painter, upper, spindle(22), 0.16);
    painter.restore();

    drawBand(painter, upper, spindle(4.5), 0.75);
    drawBand(painter, lids.lower.polyline(), spindle(1.6), 0.3);
}

QImage icon(const Lids& lids, const QRectF& view, std::initializer_list<QImage> artwork) {
    const QImage picture = paintEyeRegion([&](QPainter& painter) {
        QLinearGradient skin(view.topLeft(), view.bottomLeft());
        skin.setStops({{0, QColor(0xFCE9DC)}, {1, QColor(0xF6D5C2)}});
        painter.fillRect(kEyeRegion, skin);
        drawEye(painter, lids);
        for (const QImage& layer : artwork) painter.drawImage(kEyeRegion, layer);
    });
    // From face units to pixels: at 2 pixels per unit, kLashView starts at pixel (252, 292) and is
    // 568 wide.
    const double scale = picture.width() / kEyeRegion.width();
    const QRectF cut((view.topLeft() - kEyeRegion.topLeft()) * scale, view.size() * scale);
    return picture.copy(cut.toRect()).scaled(kIconSide, kIconSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

QImage lashIcon(const Lids& lids, const QImage& upper, const QImage& lower) {
    return icon(lids, kLashView, {upper, lower});
}

QImage browIcon(const Lids& lids, const QImage& brow) {
    const QImage plainLashes = paintLashes(lids, Lid::Upper, lashStyles().back());
    return icon(lids, kBrowView,
                {tinted(coverageOf(plainLashes), QColor(40, 26, 20, 150)), tinted(coverageOf(brow), QColor(0x2E1C14))});
}

QImage paintOwnBrow() {
    return paintEyeRegion([](QPainter& painter) {
        QPen dots(QColor(0, 0, 0, 150), 6, Qt::SolidLine, Qt::RoundCap);
        // Dashes count in pen widths, so these are 6 long with gaps of 13.2; the round caps take 3
        // from each end of a gap.
        dots.setDashPattern({1, 2.2});
        painter.setPen(dots);
        painter.drawPolygon(browOutline(browShapes().front()));
    });
}

}  // namespace vizlume
