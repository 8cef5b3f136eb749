#include "stage/Eyeballs.h"

#include <algorithm>

namespace vizlume {
namespace {

/// An eyeball moves as a whole, with the photo's own lids and eye corners on its rim. Where it would draw that rim into
/// the opening, the rim stays with the lids: only the white stretches, and the iris stays round.
void pinRim(std::vector<double>& eyeballs, const FacePose& pose, Side side) {
    const auto pin = [&](int vertex, Point outwards) {
        const Point lid = pose.point(onSide(side, vertex));
        double* rim = &eyeballs[2 * CreateVerticesEyeIris::vertexFor(side, vertex)];
        if ((lid.x - rim[0]) * outwards.x > 0) rim[0] = lid.x;
        if ((lid.y - rim[1]) * outwards.y >= 0) rim[1] = lid.y;
    };
    const double toTemple = side == Side::Left ? -1 : 1;
    for (const auto& [lid, down] : {std::pair(kUpperLid, -1.0), {kLowerLid, 1.0}}) {
        for (const int vertex : lid) pin(vertex, {vertex == lid.first ? toTemple : vertex == lid.last ? -toTemple : 0, down});
    }
    pin(kOuterEyeCorner, {toTemple, 0});
    pin(kInnerEyeCorner, {-toTemple, 0});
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

void drawEyeballs(Drawing& drawing, const FaceModel& model, const FacePose& pose, const Bitmap& texture) {
    const CreateVerticesEyeIris& eyeballs = model.eyeballs;
    std::vector<double> positions = eyeballs.getVertices2d(pose.point(kEyeCentre), pose.point(mirror(kEyeCentre)));
    for (const Side side : kSides) pinRim(positions, pose, side);
    drawing.drawMesh({texture, std::move(positions), eyeballs.getIndices(), eyeballs.getUvtData()});
    for (const Side side : kSides) sealIfShut(drawing, model, pose, texture, side);
}

}  // namespace vizlume
