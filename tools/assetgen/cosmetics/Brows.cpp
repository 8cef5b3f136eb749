/*
 * Paints eyebrows from a table of shapes. BrowField turns a shape into a centre line, a width and
 * a direction of growth, each depending on the place along the brow. Powder and hairs both take
 * their places from that field, the powder first so that the hairs lie on top, and browOutline()
 * takes its edge from it too. The brow runs toward smaller x from head to tail, and y grows
 * downward, so "up" is a subtraction.
 */
#include "tools/assetgen/cosmetics/Brows.h"

#include <algorithm>
#include <cmath>

#include <QtMath>

#include "tools/assetgen/Dice.h"
#include "tools/assetgen/cosmetics/Strokes.h"

namespace vizlume {
namespace {

// clang-format off
constexpr BrowShape kShapes[] = {
    //      head   arch          tail         round  widths  dense wild  powder
    {"f01",  -82, {-305, -120}, {-420,  -66},  1.8,  44, 37,  1.1, 0.28, 0.42},  // soft arch
    {"f02",  -96, {-325, -107}, {-416,  -78},  1.6,  46, 43,  1.0, 0.23, 0.45},  // straight
    {"f03",  -76, {-322, -141}, {-418,  -82},  1.4,  42, 32,  1.2, 0.13, 0.62},  // high, sculpted
    {"f04",  -78, {-250, -129}, {-416,  -56},  2.2,  35, 32,  1.2, 0.18, 0.45},  // rounded
    {"f05",  -82, {-280, -135}, {-422,  -62},  2.0,  19, 15,  1.3, 0.08, 0.70},  // pencil thin
    {"f06",  -82, {-318, -121}, {-422,  -68},  1.4,  59, 52,  1.3, 0.28, 0.62},  // bold
    {"f07",  -74, {-345, -133}, {-412, -118},  1.4,  40, 28,  1.2, 0.18, 0.50},  // lifted tail
    {"f08",  -88, {-295, -117}, {-416,  -70},  1.8,  51, 45,  0.6, 0.93, 0.14},  // feathered
    {"f09", -110, {-215, -115}, {-408,  -62},  1.9,  37, 37,  1.0, 0.23, 0.40},  // gently falling
    {"m01",  -82, {-305, -109}, {-420,  -62},  1.7,  53, 50,  1.1, 0.63, 0.30},  // natural
    {"m02",  -92, {-335,  -99}, {-418,  -76},  1.6,  59, 58,  1.5, 0.43, 0.48},  // straight, heavy
    {"m03",  -72, {-328, -125}, {-420,  -72},  1.3,  48, 52,  1.4, 0.33, 0.48},  // angled
    {"m04",  -88, {-290, -111}, {-416,  -64},  1.9,  68, 72,  1.6, 1.00, 0.36},  // bushy
    {"m05",  -68, {-352, -129}, {-410, -124},  1.3,  37, 54,  1.4, 0.48, 0.42},  // rising blade
    {"m06",  -84, {-320, -109}, {-414,  -76},  1.4,  33, 29,  1.2, 0.33, 0.40},  // trimmed
    {"m07", -108, {-205, -111}, {-416,  -54},  1.7,  51, 56,  1.2, 0.73, 0.32},  // falling
    {"m08",  -88, {-240, -111}, {-356,  -90},  1.9,  59, 56,  1.2, 0.68, 0.36},  // short
};
// clang-format on

constexpr double kHeadX = -86;
constexpr double kHairWidth = 2.1;

/// Places on a brow: `along` is 0 at the head and 1 at the tail, `across` -1 on the lower edge and 1 on the upper.
class BrowField {
public:
    explicit BrowField(const BrowShape& shape) : _shape(shape), _arch(alongOf(shape.arch)) {}

    double length() const { return kHeadX - _shape.tail.x(); }

    // Goes from the head's width to the arch's, narrows a little at the head and tapers to a tenth
    // at the tail: 3.7 for f01. It stays above zero along the brow, which growthDegrees() needs
    // for its division.
    double width(double along) const {
        const double body = std::lerp(_shape.headWidth, _shape.archWidth, ramp(along, 0.1, _arch));
        const double taperFrom = std::clamp(_arch, 0.6, 0.8);
        const double tapered = linearRamp(along, taperFrom, 1);
        return body * (0.72 + 0.28 * ramp(along, -0.05, 0.14)) * (1 - 0.9 * std::pow(tapered, 1.6));
    }

    QPointF at(double along, double across) const {
        // The offset is vertical but the width is measured square to the line, hence the cosine:
        // on a slope of 30 degrees the offset grows by a factor of 1.15.
        return {kHeadX - along * length(), centreY(along) - across * width(along) / 2 / std::cos(slope(along))};
    }

    /// Hairs stand up at the head; further out the lower ones climb and the upper ones fall, and they meet in a ridge.
    double growthDegrees(QPointF point) const {
        const double along = alongOf(point);
        // Undoes at() roughly, without the cosine. The clamp keeps hairs that stray over the edge
        // from turning further than those on it.
        const double across = std::clamp((centreY(along) - point.y()) / width(along) * 2, -1.0, 1.0);
        // Degrees relative to the brow's line. With wildness 0.5 this is 39 on the lower edge and
        // -5 on the upper; from 0.4 on it shrinks, to 35% at the tail.
        const double combed = (10 + 14 * _shape.wildness - 22 * across) * (1 - 0.65 * ramp(along, 0.4, 1));
        return std::lerp(80 - 14 * across, qRadiansToDegrees(slope(along)) + combed, ramp(along, -0.06, 0.26));
    }

private:
    // For f01 the length is 420 - 86 = 334 and the arch, at x = -305, lies at 219 / 334 = 0.66.
    // Places before the head are negative.
    double alongOf(QPointF point) const { return (kHeadX - point.x()) / length(); }

    double centreY(double along) const {
        const bool rising = along < _arch;
        // 0 at the arch and 1 at either end, so both halves meet there. The absolute value
        // matters, as a negative base with a fractional exponent gives NaN. With roundness 2.2,
        // halfway out covers only 22% of the height.
        const double fromArch = std::abs(along - _arch) / (rising ? _arch : 1 - _arch);
        return std::lerp(_shape.arch.y(), rising ? _shape.headY : _shape.tail.y(),
                         std::pow(fromArch, _shape.roundness));
    }

    double slope(double along) const {
        constexpr double kReach = 0.06;
        // Measures between two points 0.06 to either side, which softens the change at the arch.
        // Near the ends it reads centreY() a little beyond 0 and 1. The angle is in radians,
        // positive where the brow climbs toward the tail.
        return std::atan2(centreY(along - kReach) - centreY(along + kReach), 2 * kReach * length());
    }

    // Must stay declared before `_arch`, whose initialiser reads it through alongOf(). The shape
    // has to outlive the field.
    const BrowShape& _shape;
    double _arch;
};

QPolygonF outline(const BrowField& field, double from, double to, double spread) {
    constexpr int kSteps = 60;
    QPolygonF points;
    // Growing the list at both ends gives one closed loop of 122 points: back along the lower
    // edge, then out along the upper.
    for (int i = 0; i <= kSteps; ++i) {
        const double along = std::lerp(from, to, static_cast<double>(i) / kSteps);
        points.append(field.at(along, spread));
        points.prepend(field.at(along, -spread));
    }
    return points;
}

/// Nested faint coats, so that the shade is deepest along the ridge and fades out toward the head.
void drawPowder(QPainter& painter, const BrowField& field, double opacity) {
    constexpr int kCoats = 14;
    painter.setPen(Qt::NoPen);
    // Each coat lets through the 14th root of what all of them should let through. For an opacity
    // of 0.42 that is about 0.038 a coat, and 14 on top of each other come to 0.42 again.
    painter.setBrush(QColor::fromRgbF(0, 0, 0, 1 - std::pow(1 - opacity, 1.0 / kCoats)));
    for (int coat = 0; coat < kCoats; ++coat) {
        const double depth = static_cast<double>(coat) / kCoats;
        // The first coat covers the full length and 1.15 times the width. The last starts at 0.23,
        // ends at 0.94 and has only 0.64 of the width.
        painter.drawPolygon(outline(field, 0.26 * depth * (0.4 + 0.6 * depth), 1 - 0.06 * depth, 1.15 - 0.55 * depth));
    }
}

void drawHairs(QPainter& painter, const BrowField& field, const BrowShape& shape) {
    constexpr int kSegments = 6;
    // Seeding from the widths gives a shape the same hairs at each run: 44037 for f01. Changing a
    // width, or the order of the draws below, changes them all.
    Dice dice(static_cast<std::uint64_t>(shape.headWidth * 1000 + shape.archWidth));
    const double widest = std::max(shape.headWidth, shape.archWidth);
    const double hairLength = 24 + 14 * shape.wildness;
    // The area of a band of the greatest width, divided by 0.6 of a hair's area and scaled by
    // density: about 460 tries for f01.
    const double tries = shape.density * field.length() * widest / (hairLength * kHairWidth * 0.6);
    for (int i = 0; i < tries; ++i) {
        const double along = dice.uniform(0, 0.98);
        const double sparseHead = 0.4 + 0.6 * ramp(along, 0, 0.2);
        // Drops tries in proportion to how narrow the brow is here, which keeps the hairs evenly
        // dense, and thins them to 40% at the very head.
        if (dice.uniform() > sparseHead * field.width(along) / widest) continue;

        const double across = dice.uniform(-0.9, 0.85) + dice.bell(0.05 + 0.13 * shape.wildness);
        // Narrow places get shorter hairs: at the tail of f01 the limit is 11.8 instead of 27.9,
        // before the random factor.
        const double length = std::min(hairLength, 0.75 * field.width(along) + 9) * dice.uniform(0.6, 1.25);
        const double stray = dice.bell(4 + 9 * shape.wildness);
        // The hair's middle lies at the chosen place, so that it does not grow out of the outline.
        const QPointF middle = field.at(along, across * std::lerp(0.7, 1.0, ramp(along, 0, 0.25)));
        // Steps back half a length from the middle to find the root.
        QPolygonF course{middle - heading(field.growthDegrees(middle) + stray + 6) * length / 2};
        for (int segment = 0; segment < kSegments; ++segment) {
            // Asks for the direction again at each joint, so the hair follows the brow. The last
            // term adds a bend, from +4 degrees at the root to -6 at the tip.
            const double degrees = field.growthDegrees(course.back()) + stray - 2 * (segment - 2);
            course << course.back() + heading(degrees) * length / kSegments;
        }
        drawHair(painter, course, kHairWidth * dice.uniform(0.7, 1.3), dice.uniform(0.55, 1));
    }
}

}  // namespace

std::span<const BrowShape> browShapes() {
    return kShapes;
}

QPolygonF browOutline(const BrowShape& shape) {
    return outline(BrowField(shape), 0, 1, 1);
}

QImage paintBrow(const BrowShape& shape) {
    const BrowField field(shape);
    return paintEyeRegion([&](QPainter& painter) {
        drawPowder(painter, field, shape.powder);
        drawHairs(painter, field, shape);
    });
}

}  // namespace vizlume
