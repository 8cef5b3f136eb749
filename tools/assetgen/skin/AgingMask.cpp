#include "tools/assetgen/skin/AgingMask.h"

#include "geometry/FaceMask.h"
#include "geometry/FaceVertices.h"
#include "tools/assetgen/Falloff.h"
#include "tools/assetgen/Generator.h"
#include "tools/assetgen/portraits/Maths.h"
#include "tools/assetgen/skin/Relief.h"
#include "tools/assetgen/skin/Wash.h"

namespace vizlume {
namespace {

constexpr int kSide = 1280;
constexpr Rgb kShadow = 0x2A0E06;
constexpr Rgb kLight = 0xFFDDC0;
constexpr Rgb kSpot = 0x4A2208;

constexpr int kJowl = 369;
constexpr int kMidCheek = 321;

/// Places are in face widths from the nose bridge. The features are described on the left, where x is negative.
class AgingSkin {
public:
    explicit AgingSkin(const MeanFace& face) : _points(face.points()) {
        carveForehead();
        for (const Side side : kSides) {
            _side = side;
            carveEye();
            carveCheek();
            carveMouth();
            carveCrepe();
            scatterSpots();
        }
    }

    Wash colourAt(Point place) const {
        const Point left{-std::abs(place.x), place.y};
        const double skin = insideFace(left);
        if (skin == 0) return {};

        Wash wash;
        wash.coat(0x8A7462, 0.09);  // Sallow.
        wash.coat(0x7D6258, 0.22 * oval(left, at(kUpperLipSeam), 0.19, 0.06));
        const double blotches =
            0.6 * portrait::noise(place.x * 22, place.y * 22, 1) + 0.4 * portrait::noise(place.x * 60, place.y * 60, 2);
        wash.coat(kSpot, 0.03 + 0.06 * blotches);
        for (const Spot& spot : _spots) {
            if ((place - spot.centre).length() > 2 * spot.radius) continue;
            const double rim = spot.radius * (1 + 0.4 * portrait::noise(place.x * 110, place.y * 110, 3));
            wash.coat(kSpot, spot.opacity * ramp((place - spot.centre).length(), 1.3 * rim, 0.5 * rim));
        }

        const double pores = 0.07 * portrait::noise(place.x * 260, place.y * 300, 4);
        const double shadow = _relief.shadowAt(place) + pores;
        wash.coat(kShadow, 0.55 * std::tanh(shadow)).coat(kLight, -0.26 * std::tanh(shadow));
        wash.coat(0xC9C4BC, greyBrowHair(left, place.x > 0));
        return wash.fade(skin);
    }

private:
    struct Spot {
        Point centre;
        double radius;
        double opacity;
    };

    Point at(int vertex, double dx = 0, double dy = 0) const { return _points[vertex] + Point{dx, dy}; }

    Point onOwnSide(Point left) const { return {_side == Side::Left ? left.x : -left.x, left.y}; }

    /// 1 within the ellipse, fading to 0 half as far again.
    static double oval(Point place, Point centre, double halfWidth, double halfHeight) {
        return ramp(std::hypot((place.x - centre.x) / halfWidth, (place.y - centre.y) / halfHeight), 1.3, 0.7);
    }

    /// Fades out before the hair and the outline, and around the eye, whose ball is drawn without the mask.
    double insideFace(Point left) const {
        const double height = left.y < 0 ? 0.47 : at(kChin).y + 0.01;
        const double reach = std::pow(std::pow(-left.x / 0.5, 2.5) + std::pow(std::abs(left.y) / height, 2.5), 0.4);
        return ramp(reach, 1.02, 0.86) * (1 - oval(left, at(kEyeCentre), 0.1, 0.042));
    }

    double greyBrowHair(Point left, bool right) const {
        double brow = 0;
        for (int i = 1; i < kBrowBaseRow.size(); ++i) {
            const Point middle = (at(kBrowRow[2 * i]) + at(kBrowBaseRow[i])) / 2;
            brow = std::max(brow, oval(left, middle, 0.07, 0.02));
        }
        // The hairs stand up at the inner end and lie down towards the outer.
        const double lean = 0.9 * (left.x - at(kBrowRow[3]).x) * (left.x - at(kBrowRow[3]).x) * 3;
        const double hairs = portrait::noise(left.x * 45, (left.y - lean) * 330, right ? 5 : 6);
        return brow * (0.08 + 0.3 * ramp(hairs, 0, 0.8));
    }

    /// The two sides of a face are never quite alike.
    void carve(Furrow furrow) {
        for (Point* point : {&furrow.from, &furrow.through, &furrow.to}) {
            *point = onOwnSide(*point) + Point{_dice.bell(furrow.waver), _dice.bell(furrow.waver)};
        }
        _relief.carve(furrow, ++_furrows);
    }

    void carveForehead() {
        const double brow = at(kBrowRow[4]).y;
        for (int line = 0; line < 5; ++line) {
            const double y = brow - 0.05 - 0.042 * line;
            const double half = 0.42 - 0.03 * line;
            const double steepness = line == 0 || line == 4 ? 0.35 : 0.6;
            // Each line arches over both brows, and the halves pass each other in the dip between them.
            for (const Side side : kSides) {
                _side = side;
                carve({{0.13, y + 0.016}, {-0.17, y - 0.006}, {-half, y + 0.035}, 0.0055, steepness, 0.003});
                carve({{0.02, y - 0.012}, {-0.14, y - 0.027}, {0.08 - half, y}, 0.003, 0.25, 0.004});
            }
        }
        carve({{-0.07, 0.0}, {0, -0.012}, {0.07, 0.0}, 0.004, 0.45, 0.002});
        carve({at(kChin, -0.14, -0.13), at(kChin, 0, -0.175), at(kChin, 0.14, -0.13), 0.011, 0.4, 0.002});
    }

    void carveEye() {
        const int browHead = kBrowRow.last;
        carve({at(browHead, 0.035, 0.08), at(browHead, 0.047, 0.0), at(browHead, 0.032, -0.1), 0.006, 0.6, 0.003});

        // Crow's feet fan out from the outer corner.
        for (int ray = -2; ray <= 3; ++ray) {
            const Point root = at(kOuterEyeCorner, -0.008 + 0.004 * std::abs(ray), 0.011 * ray);
            const Point reach{-0.135 + 0.006 * ray * ray, 0.03 * ray + 0.01};
            carve({root, root + reach / 2 + Point{-0.006, -0.008}, root + reach, 0.0038, 0.62, 0.002});
        }

        // The bag, the fine lines on it, and the hollow under it.
        for (const double drop : {0.018, 0.034}) {
            carve({at(kInnerEyeCorner, 0, drop * 0.6), at(kLowerLid[2], 0, drop - 0.004),
                   at(kOuterEyeCorner, -0.05, drop + 0.01), 0.003, 0.42, 0.002});
        }
        carve({at(kInnerEyeCorner, 0.025, 0.0), at(kLowerLid[2], 0.01, 0.062), at(kOuterEyeCorner, -0.07, 0.07), 0.009,
               0.6, 0.002});
        carve(
            {at(kInnerEyeCorner, 0.02, 0.03), at(kLowerLid[2], 0.01, 0.1), at(kOuterEyeCorner, -0.04, 0.2), 0.02, 0.2});
        carve({at(kInnerEyeCorner, 0.02, -0.02), at(kFoldRow[2], 0, -0.012), at(kOuterEyeCorner, -0.06, 0.0), 0.006,
               0.4, 0.002});
    }

    void carveCheek() {
        const int wing = kNoseWingRow.first;
        carve({at(wing, 0.015, -0.07), at(wing, -0.075, 0.075), at(kMouthCorner, -0.06, 0.1), 0.013, 0.8, 0.002});
        carve(
            {at(kMouthCorner, -0.07, -0.13), at(kMouthCorner, -0.11, 0.0), at(kJowl, 0.01, -0.02), 0.006, 0.4, 0.003});
        carve({at(kMidCheek, 0.07, -0.13), at(kMidCheek, 0.085, 0.03), at(kJowl, -0.02, -0.06), 0.005, 0.3, 0.004});
        carve({at(kMidCheek, 0, -0.14), at(kMidCheek, 0.08, -0.02), at(kMidCheek, 0.12, 0.17), 0.04, 0.2});
    }

    void carveMouth() {
        carve({at(kMouthCorner, 0.01, -0.03), at(kMouthCorner, -0.025, 0.07), at(kMouthCorner, -0.015, 0.24), 0.01,
               0.55, 0.002});
        for (const int vertex : kUpperLipTopRow) {
            const Point lip = at(vertex, _dice.bell(0.008), 0.02);
            const Point away{0.2 * lip.x, -_dice.uniform(0.06, 0.09)};
            carve({lip, lip + away / 2, lip + away, 0.0028, 0.4, 0.002});
        }
        for (const int vertex : kLowerLipBottomRow) {
            const Point lip = at(vertex, _dice.bell(0.008), -0.025);
            const Point away{0.2 * lip.x, _dice.uniform(0.05, 0.08)};
            carve({lip, lip + away / 2, lip + away, 0.0028, 0.28, 0.002});
        }
    }

    /// Countless fine lines, which circle the eye and, further down, the mouth.
    void carveCrepe() {
        for (int line = 0; line < 520; ++line) {
            const Point middle{_dice.uniform(-0.48, 0), _dice.uniform(-0.42, 0.8)};
            const bool onNose = middle.x > -0.12 && middle.y > 0 && middle.y < at(kNoseBase).y;
            if (onNose) continue;
            const Point centre = middle.y < -0.12 ? Point{0, 1} : at(middle.y < 0.25 ? kEyeCentre : kUpperLipSeam);
            const double angle = std::atan2(middle.y - centre.y, middle.x - centre.x) + _dice.bell(0.3);
            const Point half = Point{-std::sin(angle), std::cos(angle)} * _dice.uniform(0.015, 0.05);
            carve({middle - half, middle, middle + half, 0.0022, _dice.uniform(0.07, 0.22), 0.002});
        }
    }

    /// Sun spots gather on the cheekbones and the temples.
    void scatterSpots() {
        for (int count = 0; count < 46; ++count) {
            const Point cluster = count % 3 ? Point{-0.33, 0.22} : Point{-0.28, -0.25};
            const Point centre = cluster + Point{_dice.bell(0.08), _dice.bell(0.085)};
            const double radius = 0.003 + 0.013 * std::pow(_dice.uniform(), 4);
            _spots.push_back({onOwnSide(centre), radius, _dice.uniform(0.07, 0.22)});
        }
    }

    std::vector<Point> _points;
    Relief _relief{1 / (kSide * kFaceMaskFaceWidth)};
    std::vector<Spot> _spots;
    Dice _dice{80};
    Side _side = Side::Left;
    int _furrows = 0;
};

}  // namespace

QImage paintAgingMask(const MeanFace& face) {
    const AgingSkin skin(face);
    return paintWashes(kSide, kSide, [&](Point uv) {
        // Half a pixel aside, where the relief has its cells.
        const Point bridge{kFaceMaskNoseBridgeU + 0.5 / kSide, kFaceMaskNoseBridgeV + 0.5 / kSide};
        return skin.colourAt((uv - bridge) / kFaceMaskFaceWidth);
    });
}

}  // namespace vizlume
