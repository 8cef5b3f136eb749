#include "stage/Eyeballs.h"

#include <algorithm>
#include <cmath>

#include "platform/Numbers.h"

namespace vizlume {
namespace {

/// The height at `x` of the line through a lid's vertices; beyond its ends, theirs.
double lidHeight(const FacePose& pose, Side side, VertexRun lid, double x) {
    Point from = pose.point(onSide(side, lid.first));
    for (const int vertex : lid) {
        const Point to = pose.point(onSide(side, vertex));
        if (side == Side::Left ? x < to.x : x > to.x) {
            return vertex == lid.first ? to.y : std::lerp(from.y, to.y, (x - from.x) / (to.x - from.x));
        }
        from = to;
    }
    return from.y;
}

/// An eyeball moves as a whole, with the photo's own lids and eye corners on its rim. Where it would draw that rim into
/// the opening, the rim stays with the lids: only the white stretches, and the iris stays round.
void pinRim(std::vector<double>& eyeballs, const FacePose& pose, Side side) {
    const auto rimOf = [&](int vertex) { return &eyeballs[2 * CreateVerticesEyeIris::vertexFor(side, vertex)]; };
    for (const int vertex : kUpperLid) {
        double* rim = rimOf(vertex);
        rim[1] = std::min(rim[1], lidHeight(pose, side, kUpperLid, rim[0]));
    }
    for (const int vertex : kLowerLid) {
        double* rim = rimOf(vertex);
        rim[1] = std::max(rim[1], lidHeight(pose, side, kLowerLid, rim[0]));
    }
    for (const int vertex : {kOuterEyeCorner, kInnerEyeCorner}) {
        const Point corner = pose.point(onSide(side, vertex));
        const bool isLeftEnd = (vertex == kOuterEyeCorner) == (side == Side::Left);
        double* rim = rimOf(vertex);
        rim[0] = isLeftEnd ? std::min(rim[0], corner.x) : std::max(rim[0], corner.x);
        rim[1] = corner.y;
    }
}

/// Lids close straight down, so on a rolled head they meet askew and the white of the eye would glint between them.
/// This fills what is left of a shut eye's opening with the colour of the lash line.
void sealIfShut(Drawing& drawing, const FaceModel& model, const FacePose& pose, const Bitmap& texture, Side side) {
    constexpr int kMiddle = 2;
    constexpr double kNarrowestOpening = 0.5;
    const int upperLid = onSide(side, kUpperLid[kMiddle]);
    if (pose.point(onSide(side, kLowerLid[kMiddle])).y - pose.point(upperLid).y >= kNarrowestOpening) return;

    TexturedMesh seal{texture, pose.positions2d()};
    for (const int vertex : irisTriangles()) seal.indices.push_back(onSide(side, vertex));
    const Point lashLine{model.uvtData[2 * upperLid], model.uvtData[2 * upperLid + 1]};
    seal.uvs = flattened(std::vector(kVertexCount, lashLine));
    drawing.drawMesh(std::move(seal));
}

}  // namespace

double shutShare(const FaceModel& model, const FacePose& pose, Side side) {
    const auto opening = [&](const FacePose& shape) {
        return shape.point(onSide(side, kLowerLid[2])).y - shape.point(onSide(side, kUpperLid[2])).y;
    };
    const double atRest = opening(model.rest);
    return atRest > 0 ? std::clamp(1 - opening(pose) / atRest, 0.0, 1.0) : 0;
}

std::vector<double> withShutEyeMarginsHidden(std::vector<double> uvs, const FaceModel& model, const FacePose& pose) {
    // How far towards the lower liner's edge a shut eye's lower margin takes its texture from, as a share of the way.
    constexpr double kTowardsLashes = 0.5;
    // How far out beyond the outer corner a shut eye's corner takes its texture from, in eye widths. It begins to move
    // once the eye is half shut: before, the white beside it still shows, and the skin from beyond would edge it.
    constexpr double kBeyondCorner = 0.15;
    for (const Side side : kSides) {
        const double shut = shutShare(model, pose, side);
        if (shut == 0) continue;
        for (int column = 0; column < kLowerLid.size(); ++column) {
            model.moveUvTowards(uvs, onSide(side, kLowerLid[column]), onSide(side, kLowerLidEdgeRow[column]),
                                kTowardsLashes * shut);
        }
        const int outer = onSide(side, kOuterEyeCorner), inner = onSide(side, kInnerEyeCorner);
        for (const int axis : {0, 1}) {
            const double across = model.uvtData[2 * outer + axis] - model.uvtData[2 * inner + axis];
            uvs[2 * outer + axis] += kBeyondCorner * smoothStep(0.5, 1, shut) * across;
        }
    }
    return uvs;
}

void drawEyeballs(Drawing& drawing, const FaceModel& model, const FacePose& pose, const Bitmap& texture) {
    const CreateVerticesEyeIris& eyeballs = model.eyeballs;
    std::vector<double> positions = eyeballs.getVertices2d(pose.point(kEyeCentre), pose.point(mirror(kEyeCentre)));
    for (const Side side : kSides) pinRim(positions, pose, side);
    drawing.drawMesh({texture, std::move(positions), eyeballs.getIndices(), eyeballs.getUvtData()});
    for (const Side side : kSides) sealIfShut(drawing, model, pose, texture, side);
}

}  // namespace vizlume
