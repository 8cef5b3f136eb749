#include "tools/assetgen/cosmetics/Lashes.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/Dice.h"

namespace vizlume {
namespace {

// clang-format off
constexpr LashStyle kStyles[] = {
    //     clusters, hairs, lengths, width, gather, sweep, alternate, root
    {"01", {12, 5, {54, 50, 26}, 2.4, 0.95,  4, 0.62, 8.0},    // spiky
           { 7, 4, {32, 30, 16}, 2.4, 0.95,  4, 0.75, 3.0}},
    {"02", {22, 3, {38, 48, 24}, 2.4, 0.55, -4, 0.85, 6.0},    // doll: longest over the iris
           {12, 2, {22, 27, 14}, 2.0, 0.75, -4, 0.85, 2.0}},
    {"03", {24, 4, {66, 31, 13}, 2.3, 0.50, 24, 0.90, 7.0},    // winged
           {13, 2, {28, 13,  6}, 1.8, 0.50, 20, 0.85, 2.0}},
    {"04", {26, 4, {54, 44, 22}, 2.5, 0.60, 10, 0.80, 9.0},    // full
           {17, 3, {28, 23, 11}, 2.1, 0.65,  8, 0.75, 3.5}},
    {"05", {24, 3, {40, 33, 15}, 2.0, 0.35,  8, 0.85, 5.0},    // natural
           {15, 2, {19, 16,  8}, 1.6, 0.40,  6, 0.80, 1.5}},
};
// clang-format on

/// The part of a lid that bears lashes; none grow at the tear duct.
constexpr double kLashedShare = 0.9;
/// In degrees. The strips end level with the outer corner, and would cut a lash that dips below it.
constexpr double kFlattest = 24;

/// One lid, with its lashes' directions in degrees away from the eye: 0 is outward, 90 straight up or down.
struct LidField {
    const Curve& edge;
    double side;  ///< 1 above the eye, -1 below

    QPointF root(double along) const { return edge.at(along * kLashedShare); }
    QPointF direction(double degrees) const { return heading(degrees * side); }
    static double fan(double along) { return std::lerp(34, 122, along); }
};

LidField fieldOf(const Lids& lids, Lid lid) {
    return lid == Lid::Upper ? LidField{lids.upper, 1} : LidField{lids.lower, -1};
}

void drawCluster(QPainter& painter, const LidField& field, const LashRow& row, int index, Dice& dice) {
    const Curve lengths({{0, row.lengths[0]}, {0, row.lengths[1]}, {0, row.lengths[2]}});
    const double centre = (index + 0.5 + dice.bell(0.12)) / row.clusters;
    const double degrees = std::max(LidField::fan(centre) - row.sweep, kFlattest) + dice.bell(3.5);
    const double longest = lengths.at(centre).y() * (index % 2 ? row.alternate : 1) * dice.uniform(0.92, 1.06);
    // A lash leaves the lid flat and curls up; seen from the front, one that points at the viewer shows no curl.
    const double curl = std::min((field.side > 0 ? 0.42 : 0.25) * (96 - degrees), 0.6 * degrees);

    for (int hair = 0; hair < row.hairsPerCluster; ++hair) {
        const double offset = (hair + dice.uniform()) / row.hairsPerCluster - 0.5;
        const QPointF root = field.root(centre + offset * 1.15 / row.clusters) - field.direction(90) * 1.5;
        const double length = longest * dice.uniform(0.82, 1.04) * (1 - 0.35 * std::abs(offset));
        const QPointF lean = (field.root(centre) - root) * row.gather;
        const double own = degrees + dice.bell(7 * (1 - row.gather));
        const QPointF bend = root + field.direction(own - curl) * length * 0.52 + lean * 0.55;
        const QPointF tip = root + field.direction(own) * length + lean;
        drawHair(painter, Curve({root, bend, tip}).polyline(), row.hairWidth * dice.uniform(0.8, 1.15),
                 dice.uniform(0.8, 1) * (field.side > 0 ? 1 : 0.8));
    }
}

}  // namespace

std::span<const LashStyle> lashStyles() {
    return kStyles;
}

QImage paintLashes(const Lids& lids, Lid lid, const LashStyle& style) {
    const LidField field = fieldOf(lids, lid);
    const LashRow& row = lid == Lid::Upper ? style.upper : style.lower;
    return paintEyeRegion([&](QPainter& painter) {
        const auto rootLine = [&](double s) { return 1.6 * row.rootWidth * ramp(s, -0.1, 0.12) * ramp(s, 1, 0.4); };
        drawBand(painter, field.edge.polyline(), rootLine, lid == Lid::Upper ? 0.85 : 0.35);
        Dice dice(row.clusters);
        for (int cluster = 0; cluster < row.clusters; ++cluster) drawCluster(painter, field, row, cluster, dice);
    });
}

QImage paintShadowBand(const Lids& lids, Lid lid) {
    constexpr int kCoats = 40;
    const double reach = lid == Lid::Upper ? 100 : 55;
    return paintEyeRegion([&](QPainter& painter) {
        for (int coat = 1; coat <= kCoats; ++coat) {
            painter.setPen(QPen(QColor(0, 0, 0, 18), 2 * reach * coat / kCoats, Qt::SolidLine, Qt::RoundCap));
            painter.drawPolyline(fieldOf(lids, lid).edge.polyline());
        }
    });
}

}  // namespace vizlume
