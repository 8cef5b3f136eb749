#include "stage/Eyeballs.h"

#include <algorithm>

namespace vizlume {
namespace {

/// An eyeball moves as a whole, with the photo's own lower lid and eye corners on its rim. Pinning the rim to the lids
/// keeps those in line with the skin: only the white stretches, and the iris stays round. The upper lid may cover it.
void pinRim(std::vector<double>& eyeballs, const FaceModel& model, const FacePose& pose, Side side) {
    for (const VertexRun run : {kLidRing, VertexRun(kIrisGrid.first), VertexRun(kIrisGrid.last)}) {
        for (const int vertex : run) {
            const Point lid = pose.point(onSide(side, vertex));
            double* rim = &eyeballs[2 * CreateVerticesEyeIris::vertexFor(side, vertex)];
            const Point outwards = model.point(onSide(side, vertex)) - model.point(onSide(side, kEyeCentre));
            const bool isMiddle = vertex == kUpperLid[2] || vertex == kLowerLid[2];
            const bool isLid = kUpperLid.contains(vertex) || kLowerLid.contains(vertex);
            const bool uncoveredX = (lid.x - rim[0]) * outwards.x > 0;
            if (uncoveredX && !isMiddle) rim[0] = lid.x;
            if (isLid ? (lid.y - rim[1]) * (kUpperLid.contains(vertex) ? -1 : 1) > 0 : uncoveredX) rim[1] = lid.y;
        }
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

void drawEyeballs(Drawing& drawing, const FaceModel& model, const FacePose& pose, const Bitmap& texture) {
    const CreateVerticesEyeIris& eyeballs = model.eyeballs;
    std::vector<double> positions = eyeballs.getVertices2d(pose.point(kEyeCentre), pose.point(mirror(kEyeCentre)));
    for (const Side side : kSides) pinRim(positions, model, pose, side);
    drawing.drawMesh({texture, std::move(positions), eyeballs.getIndices(), eyeballs.getUvtData()});
    for (const Side side : kSides) sealIfShut(drawing, model, pose, texture, side);
}

}  // namespace vizlume
