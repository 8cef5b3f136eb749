#include "tools/assetgen/skin/AgingMask.h"

#include "geometry/FaceMask.h"
#include "geometry/FaceVertices.h"
#include "tools/assetgen/Dice.h"
#include "tools/assetgen/Falloff.h"
#include "tools/assetgen/Noise.h"
#include "tools/assetgen/skin/Wash.h"
#include "tools/assetgen/skin/Wrinkles.h"

namespace vizlume {
namespace {

constexpr int kSide = 1280;
constexpr Rgb kShadow = 0x280700;
constexpr Rgb kLight = 0xF0BE98;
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
        wash.coat(0x9A8068, 0.08);  // Sallow.
        wash.coat(0x7D6258, 0.22 * oval(left, at(kUpperLipSeam), 0.19, 0.06));
        const double blotches = 0.6 * noise(place.x * 22, place.y * 22, 1) + 0.4 * noise(place.x * 60, place.y * 60, 2);
        wash.coat(kSpot, 0.03 + 0.06 * blotches);
        for (const Spot& spot : _spots) {
            if ((place - spot.centre).length() > 2 * spot.radius) continue;
            const double rim = spot.radius * (1 + 0.4 * noise(place.x * 110, place.y * 110, 3));
            wash.coat(kSpot, spot.opacity * ramp((place - spot.centre).length(), 1.3 * rim, 0.5 * rim));
        }

        const double pores = 0.06 * noise(place.x * 260, place.y * 300, 4);
        const double shadow = _wrinkles.shadowAt(place) + pores;
        wash.coat(kShadow, 0.76 * std::tanh(shadow)).coat(kLight, -0.55 * std::tanh(shadow));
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
            brow = std::max(brow, oval(left, middle, 0.06, 0.019));
        }
        // The hairs stand up at the inner end and lie down towards the outer.
        const double lean = 2.7 * std::pow(left.x - at(kBrowRow[3]).x, 2);
        const double hairs = noise(left.x * 45, (left.y - lean) * 330, right ? 5 : 6);
        // Brows differ most at their ends, where grey hair would stand on bare skin.
        const double ends = ramp(left.x, at(kBrowRow.first).x, at(kBrowRow[3]).x) *
                            ramp(left.x, at(kBrowRow.last).x, at(kBrowRow[6]).x);
        return brow * ends * (0.12 + 0.32 * ramp(hairs, -0.1, 0.8));
    }

    /// The two sides of a face are never quite alike.
    void carve(Furrow furrow) {
        for (Point* point : {&furrow.from, &furrow.through, &furrow.to}) {
            *point = onOwnSide(*point) + Point{_dice.bell(furrow.waver), _dice.bell(furrow.waver)};
        }
        _wrinkles.carve(furrow, ++_furrows);
    }

    /// A crease at the bottom of a softer, wider valley.
    void carveFold(Furrow crease) {
        carve(crease);
        crease.width *= 2.6;
        crease.steepness *= 0.3;
        carve(crease);
    }

    void carveForehead() {
        const double brow = at(kBrowRow[4]).y;
        double y = brow - 0.045;
        for (const double steepness : {0.36, 0.56, 0.52, 0.36}) {
            const double half = 0.5 - 0.4 * (brow - y);
            // Each line arches over both brows, and the halves pass each other in the dip between them.
            for (const Side side : kSides) {
                _side = side;
                carveFold({{0.1, y + 0.016}, {-0.19, y - 0.008}, {-half, y + 0.05}, 0.006, steepness, 0.0025});
                carve({{-0.03, y - 0.018}, {-0.2, y - 0.033}, {0.04 - half, y + 0.01}, 0.0035, 0.2, 0.004});
            }
            y -= 0.052;
        }
        carve({{-0.07, 0.0}, {0, -0.012}, {0.07, 0.0}, 0.005, 0.35, 0.002});
        carve({at(kChin, -0.15, -0.135), at(kChin, 0, -0.18), at(kChin, 0.15, -0.135), 0.018, 0.26, 0.002});
    }

    void carveEye() {
        const int head = kBrowRow.last;
        carveFold({at(head, 0.03, 0.08), at(head, 0.045, 0.0), at(head, 0.03, -0.1), 0.006, 0.5, 0.003});

        // Crow's feet fan out from the outer corner and bend down the cheek.
        for (int ray = -2; ray <= 3; ++ray) {
            const Point root = at(kOuterEyeCorner, -0.008 + 0.004 * std::abs(ray), 0.011 * ray);
            const Point reach{-0.16 + 0.006 * ray * ray, 0.032 * ray + 0.02};
            carve({root, root + reach / 2 + Point{-0.01, -0.012}, root + reach, 0.005, 0.58, 0.002});
        }

        // The fine lines on the bag, the bag, the hollow under it, and the hooded lid.
        const int inner = kInnerEyeCorner;
        const int outer = kOuterEyeCorner;
        for (const double drop : {0.016, 0.032}) {
            carve({at(inner, 0, drop * 0.6), at(kLowerLid[2], 0, drop - 0.004), at(outer, -0.05, drop + 0.01), 0.0035,
                   0.34, 0.002});
        }
        carveFold({at(inner, 0.03, -0.01), at(kLowerLid[2], 0.005, 0.062), at(outer, -0.09, 0.06), 0.009, 0.52, 0.002});
        carve({at(inner, 0.03, 0.02), at(kLowerLid[2], 0.01, 0.11), at(outer, -0.07, 0.2), 0.028, 0.16});
        carveFold({at(inner, 0.03, -0.01), at(kFoldRow[2], 0, -0.01), at(outer, -0.07, 0.01), 0.007, 0.4, 0.002});
    }

    void carveCheek() {
        const int wing = kNoseWingRow.first;
        const int corner = kMouthCorner;
        carveFold({at(wing, 0.03, -0.07), at(wing, -0.075, 0.075), at(corner, -0.07, 0.1), 0.014, 0.62, 0.002});
        carve({at(corner, -0.06, -0.14), at(corner, -0.115, 0.0), at(kJowl, 0.01, 0), 0.009, 0.3, 0.003});
        carve({at(kMidCheek, 0.08, -0.15), at(kMidCheek, 0.075, 0.03), at(kJowl, -0.03, -0.04), 0.008, 0.2, 0.004});
        carve({at(kMidCheek, -0.02, -0.17), at(kMidCheek, 0.08, -0.03), at(kMidCheek, 0.12, 0.17), 0.04, 0.16});
    }

    void carveMouth() {
        const int corner = kMouthCorner;
        carveFold({at(corner, 0.02, -0.04), at(corner, -0.03, 0.08), at(corner, 0, 0.28), 0.013, 0.4, 0.002});
        for (const int vertex : kUpperLipTopRow) carveLipLine(at(vertex, 0, 0.025), -0.095, 0.24);
        for (const int vertex : kLowerLipBottomRow) carveLipLine(at(vertex, 0, -0.03), 0.075, 0.16);
    }

    void carveLipLine(Point onLip, double height, double steepness) {
        const Point from = onLip + Point{_dice.bell(0.008), 0};
        const Point away{0.2 * from.x, height * _dice.uniform(0.7, 1)};
        carve({from, from + away / 2, from + away, 0.0045, steepness, 0.002});
    }

    /// Countless fine lines, which circle the eye and, further down, the mouth.
    void carveCrepe() {
        for (int line = 0; line < 900; ++line) {
            const Point middle{_dice.uniform(-0.48, 0), _dice.uniform(-0.42, 0.8)};
            const bool onNose = middle.x > -0.12 && middle.y > 0 && middle.y < at(kNoseBase).y;
            if (onNose) continue;
            const Point centre = middle.y < -0.12 ? Point{0, 1} : at(middle.y < 0.25 ? kEyeCentre : kUpperLipSeam);
            const double angle = std::atan2(middle.y - centre.y, middle.x - centre.x) + _dice.bell(0.3);
            const Point half = Point{-std::sin(angle), std::cos(angle)} * _dice.uniform(0.015, 0.05);
            carve({middle - half, middle, middle + half, 0.003, _dice.uniform(0.05, 0.16), 0.002});
        }
    }

    /// Sun spots gather on the cheekbones and the temples.
    void scatterSpots() {
        for (int count = 0; count < 60; ++count) {
            const Point cluster = count % 3 ? Point{-0.33, 0.22} : Point{-0.28, -0.25};
            const Point centre = cluster + Point{_dice.bell(0.08), _dice.bell(0.085)};
            const double radius = 0.003 + 0.013 * std::pow(_dice.uniform(), 4);
            _spots.push_back({onOwnSide(centre), radius, _dice.uniform(0.06, 0.19)});
        }
    }

    std::vector<Point> _points;
    Wrinkles _wrinkles{1 / (kSide * kFaceMaskFaceWidth)};
    std::vector<Spot> _spots;
    Dice _dice{80};
    Side _side = Side::Left;
    int _furrows = 0;
};

}  // namespace

QImage paintAgingMask(const MeanFace& face) {
    const AgingSkin skin(face);
    return paintWashes(kSide, kSide, [&](Point uv) {
        // Half a pixel aside, where the wrinkles have their cells.
        const Point bridge{kFaceMaskNoseBridgeU + 0.5 / kSide, kFaceMaskNoseBridgeV + 0.5 / kSide};
        return skin.colourAt((uv - bridge) / kFaceMaskFaceWidth);
    });
}

}  // namespace vizlume
