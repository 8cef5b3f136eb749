#include "geometry/SurfaceAngles.h"

#include <cmath>

#include "geometry/FaceVertices.h"
#include "geometry/MeshRecipe.h"
#include "platform/Numbers.h"

namespace vizlume {
namespace {

struct Facing {
    double yaw = 90;
    double pitch = 0;
};

/// Vertices that take their yaw from another one, and their pitch from between the brows.
struct Followers {
    int yawSource;
    std::initializer_list<VertexRun> vertices;
};

const std::initializer_list<Followers> kFollowers{
    // Each column of the eye follows the brow above it.
    {176, {224, 225, 231}},
    {177, {226, 232, 238, 243, 248, 399}},
    {178, {233, 239, 244, 249, {400, 402}}},
    {179, {227, 234, 240, 245, 250, {403, 405}}},
    {180, {228, 229, 235, 236, 241, 242, 246, 247, 251, {406, 409}}},
    {181, {230, 237, 252}},
    {kBetweenBrows, {kLips}},
};

/// 180 plus the angle by which a normal leans away from the z axis; 180 too where it has neither component.
double lean(double sideways, double z) {
    return 180 + toDegrees(std::atan2(sideways, std::abs(z)));
}

Facing aveAng(Facing a, Facing b) {
    return {(a.yaw + b.yaw) / 2, (a.pitch + b.pitch) / 2};
}

void borrowAngles(std::span<Facing> facings) {
    const double browPitch = facings[kBetweenBrows].pitch;
    for (const int vertex : VertexRun{kUpperLipTop, kLowerLipBottom}) facings[vertex].pitch = browPitch;
    for (const Mean& mean : skinMeans()) facings[mean.target] = aveAng(facings[mean.a], facings[mean.b]);
    for (const Side side : kSides) {
        const auto facing = [&](int vertex) -> Facing& { return facings[onSide(side, vertex)]; };
        for (const RingColumn& column : kRingColumns) {
            for (const int ring : column.rings) facing(ring) = facing(column.outline);
        }
        for (const Followers& followers : kFollowers) {
            for (const VertexRun run : followers.vertices) {
                for (const int vertex : run) facing(vertex) = {facing(followers.yawSource).yaw, browPitch};
            }
        }
    }
}

}  // namespace

std::vector<double> surfaceAngles(std::span<const double> posedNormals, std::span<const int> indexMap) {
    std::vector<Facing> facings(indexMap.size());
    for (std::size_t vertex = 0; vertex < indexMap.size(); ++vertex) {
        if (indexMap[vertex] < 0) continue;
        const auto normal = posedNormals.subspan(3 * indexMap[vertex], 3);
        facings[vertex] = {lean(normal[0], normal[2]), lean(normal[1], normal[2])};
    }
    borrowAngles(facings);

    std::vector<double> angles;
    for (const Facing& facing : facings) angles.insert(angles.end(), {facing.yaw, facing.pitch});
    return angles;
}

}  // namespace vizlume
