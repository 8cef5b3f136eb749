#include "tools/assetgen/portraits/Landmarks.h"

#include <array>

namespace vizlume {
namespace {

class Landmarks {
public:
    void setCentre(int index, double y) { _points[index] = {0, y}; }
    void setPair(int left, int right, Vec onRight) {
        _points[left] = onSide(onRight, -1);
        _points[right] = onRight;
    }

    std::string toXml() const {
        std::string xml = "<result>\n";
        const auto add = [&xml](const std::string& name, long value) {
            xml += "  <" + name + ">" + std::to_string(value) + "</" + name + ">\n";
        };
        for (std::size_t i = 0; i < _points.size(); ++i) {
            const std::string name = (i < 10 ? "pos_0" : "pos_") + std::to_string(i);
            add(name + "X", std::lround(toPixels(_points[i]).x));
            add(name + "Y", std::lround(toPixels(_points[i]).y));
        }
        // The sitters face the camera squarely.
        add("ang_X", 180);
        add("ang_Y", 0);
        add("ang_Z", 0);
        return xml + "</result>\n";
    }

private:
    std::array<Vec, 68> _points;
};

/// The point of a curve that lies `share` of the way from its first x to its last, moved down by `offset`.
Vec across(const Curve& curve, double share, double offset = 0) {
    const double x = mix(curve.front().x, curve.back().x, share);
    return {x, curve.yAt(x) + offset};
}

/// Eight equal steps along the outline, from the level of the eyes to the chin.
void setJaw(Landmarks& marks, const Curve& outline) {
    constexpr double kTop = 4;
    std::vector<Vec> jaw = outline.resampled(2000).points();
    std::erase_if(jaw, [](Vec point) { return point.y < kTop; });
    std::vector<double> travelled = {0};
    for (std::size_t i = 1; i < jaw.size(); ++i)
        travelled.push_back(travelled.back() + length((jaw[i] - jaw[i - 1]) * Vec{1, 1}));
    for (int i = 0; i < 8; ++i) {
        const Vec point = jaw[std::ranges::lower_bound(travelled, travelled.back() * i / 8) - travelled.begin()];
        // Below the ears the points lie just inside the outline, so that a swapped face brings no backdrop with it.
        marks.setPair(i, 16 - i, point - Vec{i >= 2 ? 0.8 : 0});
    }
    marks.setCentre(8, outline.back().y);
}

void setBrows(Landmarks& marks, const Brows& brows) {
    // The end points lie just beyond the last hairs, so that a brow which is painted out leaves none behind.
    constexpr double kShares[] = {-0.045, 0.26, 0.56, 0.85, 1.08};
    constexpr double kDrops[] = {0.8, 0, 0, 0, 3.5};
    for (int i = 0; i < 5; ++i) {
        const Vec point = mix(across(brows.bottom, kShares[i]), across(brows.top, kShares[i]), 0.7);
        marks.setPair(21 - i, 22 + i, point + Vec{0, kDrops[i]});
    }
}

void setNose(Landmarks& marks, const Nose& nose) {
    for (int i = 0; i < 4; ++i) marks.setCentre(27 + i, nose.tip.y * i / 3);
    marks.setPair(31, 35, nose.wing);
    marks.setPair(32, 34, mix(nose.wing, nose.base, 0.5));
    marks.setCentre(33, nose.base.y);
}

void setEyes(Landmarks& marks, const Eyes& eyes) {
    // The upper points lie on the dark lash line, the colour that is stretched when the eye widens. The lower ones are
    // lifted, as the service's are, so that the mesh's drop of them ends on the lower lash line.
    constexpr double kLift = 0.22;
    const double lift = kLift * (across(eyes.lowerLid, 0.7).x - across(eyes.lowerLid, 0.35).x);
    marks.setPair(36, 45, eyes.upperLid.back());
    marks.setPair(37, 44, across(eyes.upperLid, 0.68));
    marks.setPair(38, 43, across(eyes.upperLid, 0.33));
    marks.setPair(39, 42, eyes.upperLid.front());
    marks.setPair(40, 47, across(eyes.lowerLid, 0.35, -lift));
    marks.setPair(41, 46, across(eyes.lowerLid, 0.7, -lift));
}

void setMouth(Landmarks& marks, const Lips& lips) {
    marks.setPair(48, 54, lips.seam.back());
    marks.setPair(49, 53, across(lips.top, 0.6));
    marks.setPair(50, 52, across(lips.top, 0.24));
    marks.setCentre(51, lips.top.front().y);
    marks.setPair(59, 55, across(lips.bottom, 0.63));
    marks.setPair(58, 56, across(lips.bottom, 0.29));
    marks.setCentre(57, lips.bottom.front().y);
    marks.setPair(60, 64, across(lips.seam, 0.93));
    marks.setPair(61, 63, across(lips.seam, 0.27));
    marks.setCentre(62, lips.seam.front().y);
    marks.setPair(67, 65, across(lips.seam, 0.27, kPixel));
    marks.setCentre(66, lips.seam.front().y + kPixel);
}

}  // namespace

std::string landmarkRecord(const Person& person) {
    Landmarks marks;
    setJaw(marks, person.outline);
    setBrows(marks, person.brows);
    setNose(marks, person.nose);
    setEyes(marks, person.eyes);
    setMouth(marks, person.lips);
    return marks.toXml();
}

}  // namespace vizlume
