#include "tools/assetgen/items/Hair.h"

#include <numbers>

#include <QPainter>
#include <QtMath>

#include "tools/assetgen/Dice.h"
#include "tools/assetgen/Images.h"
#include "tools/assetgen/Noise.h"
#include "tools/assetgen/items/Studio.h"

namespace vizlume {
namespace {

constexpr int kSegments = 8;
/// Face units over which neighbouring hairs lean and shine together, as a lock.
constexpr double kLockWidth = 4.5;

/// Grows the hairs of one part. Places and lengths are in face units.
class Barber {
public:
    explicit Barber(const Part& part)
        : _part(part),
          _thickness(coverageOf(part.flat.image).blurred(part.number("soft", 1) * kOversampling)),
          _combs(part.combs),
          _width(part.number("width", 0.27)),
          _curl(part.number("curl", 0.3)),
          _grey(part.number("grey")),
          _shine(part.number("shine", 0.5)),
          _shade(part.number("shade", 0.7)),
          _dice(static_cast<std::uint64_t>(part.flat.origin.manhattanLength())) {
        if (!part.is("mirrored")) return;
        for (const QLineF& comb : part.combs) _combs.push_back(QTransform::fromScale(-1, 1).map(comb));
    }

    QImage grow() {
        QImage image = blankImage(_part.flat.image.size());
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(-_part.flat.origin);
        painter.scale(kOversampling, kOversampling);

        const double area = image.width() * image.height() / (kOversampling * kOversampling);
        const int tries = qRound(area * _part.number("density", 1));
        for (int i = 0; i < tries; ++i) {
            const QPointF pixel{_dice.uniform(0, image.width()), _dice.uniform(0, image.height())};
            const QPointF root = _part.flat.toFace(pixel);
            if (_dice.uniform() < square(thicknessAt(root))) drawHair(painter, root, static_cast<double>(i) / tries);
        }
        return image;
    }

private:
    double thicknessAt(QPointF point) const {
        const QPointF pixel = _part.flat.fromFace(point);
        return _thickness.nearest(qFloor(pixel.x()), qFloor(pixel.y()));
    }

    /// The direction and length of a hair here: the combs, each weighted by its nearness.
    QPointF flowAt(QPointF point) const {
        QPointF sum;
        double weights = 0;
        for (const QLineF& comb : _combs) {
            const QPointF offset = point - comb.p1();
            const double weight = std::pow(QPointF::dotProduct(offset, offset) + 20, -2);
            sum += weight * (comb.p2() - comb.p1());
            weights += weight;
        }
        return sum / weights;
    }

    /// Hairs also root in the soft margin just outside the shape, where it has no colour of its own.
    QColor colourAt(QPointF point) {
        const QPoint pixel = _part.flat.fromFace(point).toPoint();
        if (_part.flat.image.valid(pixel) && qAlpha(_part.flat.image.pixel(pixel)) > 60) {
            _lastColour = _part.flat.image.pixelColor(pixel);
        }
        return _lastColour;
    }

    /// `layer` runs from 0, next to the skin and in the shadow of the other hairs, to 1 on top.
    void drawHair(QPainter& painter, QPointF point, double layer) {
        const QColor own = colourAt(point);
        if (!own.isValid()) return;
        const QColor colour = _dice.uniform() < _grey * layer * 2 ? QColor(214, 210, 204) : own;
        const double form = std::pow(scatteredLight(normalOf(_part.dome.slopeAt(point))), 0.55);
        const double tone = form * std::lerp(1 - _shade, 1.1, layer * layer) * (1 + _dice.bell(0.23 * _shade));
        const double vigour = std::lerp(0.45, 1.0, thicknessAt(point));  // Sparse hairs are also short and fine.
        const double length = vigour * _dice.uniform(0.6, 1.2);
        const double width = _width * vigour * _dice.uniform(0.8, 1.35);
        const double daring = _dice.uniform();  // Few hairs reach far beyond the shape.
        const double glint = _shine * form * layer * std::pow(_dice.uniform(0, 1.5), 3);
        double lean = _dice.bell(0.45 * _curl);
        const double bend = _dice.bell(1.3 * _curl) / kSegments;

        for (int segment = 0; segment < kSegments && thicknessAt(point) > 0.3 * (1 - daring * daring); ++segment) {
            const double along = (segment + 0.5) / kSegments;
            const QPointF lock(point.x() / kLockWidth, point.y() / (2 * kLockWidth));
            lean += bend;
            const QTransform turn = QTransform().rotateRadians(lean + 0.8 * _curl * noise(lock));
            const QPointF next = point + turn.map(flowAt(point)) * length / kSegments;

            // A hair arches away from the skin, and shines where the arch faces the light.
            const double shine = glint * std::pow(std::sin(std::numbers::pi * along), 4);
            const double light = tone * (1 + 0.25 * _shade * noise(lock + QPointF(40, 40))) * (0.85 + 0.3 * along);
            const auto lit = [&](float channel) {
                return static_cast<float>(saturate(channel * (light + 0.35 * shine) + 0.17 * shine));
            };
            const QColor shade = QColor::fromRgbF(lit(colour.redF()), lit(colour.greenF()), lit(colour.blueF()));
            painter.setPen(QPen(shade, width * (1 - 0.7 * along * along), Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(point, next);
            point = next;
        }
    }

    const Part& _part;
    Plane<double> _thickness;
    std::vector<QLineF> _combs;
    double _width;
    double _curl;
    double _grey;
    double _shine;
    double _shade;
    Dice _dice;
    QColor _lastColour;
};

}  // namespace

QImage hair(const Part& part) {
    return Barber(part).grow();
}

}  // namespace vizlume
