#include "stage/Mouth.h"

#include "geometry/CreateVerticesInnerMouth.h"
#include "platform/Assets.h"

namespace vizlume {
namespace {

using Quads = CreateVerticesInnerMouth;

// In face lengths: how far below the closed lips' seam each row of teeth has its edge, and the least gap between the
// lips of a photo that shows teeth of its own.
constexpr double kUpperBiteDepth = 0.002;
constexpr double kLowerBiteDepth = 0.033;
constexpr double kToothyGap = 0.025;

/// The teeth ride on vertices beside the mouth's corners. In a photo with raised corners they would hide behind the
/// lip, and with drooping ones hang far down, so their edge is measured from the lip instead.
std::vector<double> teethQuad(const FaceModel& model, FacePose pose, std::string_view quad, int bite, double depth) {
    const double atRest = (model.point(bite).y + model.point(mirror(bite)).y) / 2;
    const Point shift{0, model.point(kUpperLipSeam).y + depth * model.faceLength - atRest};
    for (const int vertex : {bite, mirror(bite)}) pose.setPoint(vertex, pose.point(vertex) + shift);
    return Quads::getVertices2d(pose.positions, quad);
}

/// The curve to which the skin's subdivision rounds the upper lip's edge: the cubic B-spline of its vertices.
Path upperLipEdge(const FacePose& pose) {
    const auto at = [&](size_t i) { return pose.point(kMouthOpening[i]); };
    Path path;
    path.moveTo(at(0));
    for (size_t i = 0; i < kMouthOpening.size() / 2; ++i) {
        path.cubicTo((at(i) * 2 + at(i + 1)) / 3, (at(i) + at(i + 1) * 2) / 3, (at(i) + at(i + 1) * 4 + at(i + 2)) / 6);
    }
    return path;
}

}  // namespace

std::vector<double> withoutLipOverlap(std::vector<double> pairs, const std::vector<double>& atRest) {
    for (size_t i = 1; i < kMouthOpening.size() / 2; ++i) {
        const int upper = kMouthOpening[i];
        const int lower = kMouthOpening[kMouthOpening.size() - i];
        for (const int axis : {0, 1}) pairs[2 * lower + axis] += atRest[2 * upper + axis] - atRest[2 * lower + axis];
    }
    return pairs;
}

MouthInterior::MouthInterior()
    : _depth(loadBitmap("skin/tang_inner.png")),
      _lowerTeeth(loadBitmap("skin/tang_bottom.png")),
      _upperTeeth(loadBitmap("skin/tang_upper.png")) {}

void MouthInterior::draw(Drawing& drawing, const FaceModel& model, const FacePose& pose) const {
    drawing.drawMesh({_depth, Quads::getVertices2d(pose.positions, "inner"), Quads::getIndicesInnerTang(),
                      Quads::getUvtDataInnerTang()});
    drawing.drawMesh({_lowerTeeth, teethQuad(model, pose, "bottom", kLowerBite, kLowerBiteDepth),
                      Quads::getIndicesBottomTang(), Quads::getUvtDataBottomTang()});
    if (model.point(kUpperLipSeam).y - model.point(kLowerLipSeam).y < kToothyGap * model.faceLength) {
        drawing.drawMesh({_upperTeeth, teethQuad(model, pose, "upper", kUpperBite, kUpperBiteDepth),
                          Quads::getIndicesUpperTang(), Quads::getUvtDataUpperTang()});
    }

    // The lip's shadow on the teeth. The skin covers its upper half, and all of it while the mouth is closed.
    constexpr Color kShadow{0x40160F, 0.13};
    const Path edge = upperLipEdge(pose);
    for (const double width : {0.024, 0.017, 0.011, 0.006}) drawing.stroke(edge, {width * model.faceLength, kShadow});
}

}  // namespace vizlume
