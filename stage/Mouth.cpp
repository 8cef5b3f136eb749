#include "stage/Mouth.h"

#include <algorithm>

#include "geometry/CreateVerticesInnerMouth.h"
#include "platform/Assets.h"
#include "platform/Numbers.h"

namespace vizlume {
namespace {

using Quads = CreateVerticesInnerMouth;

struct TeethRow {
    std::string_view quad;
    int bite;
    double depth;  ///< of its edge below the seam of closed lips, in face lengths
};

constexpr TeethRow kUpperRow{"upper", kUpperBite, 0.002};
constexpr TeethRow kLowerRow{"bottom", kLowerBite, 0.036};

/// A nod moves a vertex by 0.75 face lengths per radian and share of the face's depth.
constexpr double kNodPerDepth = 0.65;
/// The least gap between the lips, in face lengths, of a photo that shows teeth of its own.
constexpr double kToothyGap = 0.025;

/// The teeth ride on vertices beside the mouth's corners, far behind the lips. They would hide behind the upper lip
/// in a photo with raised corners and when the head nods, and hang far down otherwise. This takes out both: the rise of
/// the corners, and most of the `pitch` (degrees) by which the lip outruns them.
std::vector<double> teethQuad(const FaceModel& model, FacePose pose, double pitch, const TeethRow& row) {
    const auto belowLip = [&](int axis) {
        const auto at = [&](int vertex) { return model.rest.positions[3 * vertex + axis]; };
        return (at(row.bite) + at(mirror(row.bite))) / 2 - at(kUpperLipSeam);
    };
    const double behindLip = model.zPosMax > 0 ? -belowLip(2) / model.zPosMax : 0;
    const double depth = row.depth + kNodPerDepth * toRadians(pitch) * behindLip;
    const Point shift{0, depth * model.faceLength - belowLip(1)};
    for (const int vertex : {row.bite, mirror(row.bite)}) pose.setPoint(vertex, pose.point(vertex) + shift);
    return Quads::getVertices2d(pose.positions, row.quad);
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
    // The seam runs straight towards the corners, where a smile is round: it would cut the tips off the side teeth.
    constexpr double kSag = 0.3;
    for (const Side side : kSides) {
        for (const int vertex : {kUpperLipSeamRow.first, kLowerLipSeamRow.first}) {
            pairs[2 * onSide(side, vertex) + 1] +=
                kSag * (atRest[2 * kUpperLipSeam + 1] - atRest[2 * kLowerLipSeam + 1]);
        }
    }
    return pairs;
}

bool drawsUpperTeeth(const FaceModel& model) {
    return model.point(kUpperLipSeam).y - model.point(kLowerLipSeam).y < kToothyGap * model.faceLength;
}

std::vector<double> withoutPhotoTeeth(std::vector<double> uvs, const FaceModel& model, const FacePose& pose) {
    if (!drawsUpperTeeth(model)) return uvs;
    for (size_t i = 1; i < kMouthOpening.size() / 2; ++i) {
        const int upper = kMouthOpening[i];
        const int lower = kMouthOpening[kMouthOpening.size() - i];
        const double shown = model.point(upper).y - model.point(lower).y;
        if (shown <= 0) continue;
        // As withoutLipOverlap() draws the lower lip: its edge where the upper lip's lies at rest.
        const double opened = pose.point(lower).y + shown - pose.point(upper).y;
        // A little beyond the upper inner lip line, where the lip's own colour is, clear of the teeth's blurred edge.
        constexpr double kBeyond = 0.3;
        const double share = std::clamp(opened / shown, 0.0, 1.0) * (1 + kBeyond);
        model.moveUvTowards(uvs, upper, lower, share);
    }
    return uvs;
}

MouthInterior::MouthInterior()
    : _depth(loadBitmap("skin/tang_inner.png")),
      _lowerTeeth(loadBitmap("skin/tang_bottom.png")),
      _upperTeeth(loadBitmap("skin/tang_upper.png")) {}

void MouthInterior::draw(Drawing& drawing, const FaceModel& model, const FacePose& pose, double pitch) const {
    drawing.drawMesh({_depth, Quads::getVertices2d(pose.positions, "inner"), Quads::getIndicesInnerTang(),
                      Quads::getUvtDataInnerTang()});
    drawing.drawMesh({_lowerTeeth, teethQuad(model, pose, pitch, kLowerRow), Quads::getIndicesBottomTang(),
                      Quads::getUvtDataBottomTang()});
    if (drawsUpperTeeth(model)) {
        drawing.drawMesh({_upperTeeth, teethQuad(model, pose, pitch, kUpperRow), Quads::getIndicesUpperTang(),
                          Quads::getUvtDataUpperTang()});
    }

    // The lip's shadow on the teeth. The skin covers its upper half, and all of it while the mouth is closed.
    constexpr Color kShadow{0x40160F, 0.13};
    const Path edge = upperLipEdge(pose);
    for (const double width : {0.024, 0.017, 0.011, 0.006}) drawing.stroke(edge, {width * model.faceLength, kShadow});
}

}  // namespace vizlume
