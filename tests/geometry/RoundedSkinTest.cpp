/*
 * Checks the refined skin, which has finer triangles and smoothed openings. A rim is given as a
 * place in the index list and stands for the side that starts there, so both tests turn places
 * into vertex pairs with sideAt. The first test needs just the indices, the second moves a face
 * through refined.
 */
#include <algorithm>
#include <map>

#include "geometry/FaceMask.h"
#include "geometry/RoundedSkin.h"
#include "platform/Numbers.h"
#include "tests/geometry/Fixtures.h"

namespace vizlume {
namespace {

std::pair<int, int> sideAt(const std::vector<int>& indices, int place) {
    // The side from the third corner returns to the first: place 5 belongs to the triangle at 3
    // and pairs with 3 + 6 % 3 = 3.
    return std::minmax(indices[place], indices[place / 3 * 3 + (place + 1) % 3]);
}

TEST(RoundedSkin, HasNoOpenEdgeButThePhotosBorderAndItsRims) {
    const RoundedSkin skin;
    std::map<std::pair<int, int>, int> uses;
    for (int place = 0; place < std::ssize(skin.indices()); ++place) ++uses[sideAt(skin.indices(), place)];
    // A rim side has one triangle and is raised to 2 here. A side listed twice, or one inside the
    // skin, would reach 3.
    for (const int place : skin.rims()) EXPECT_EQ(++uses[sideAt(skin.indices(), place)], 2);
    std::erase_if(uses, [](const auto& use) { return use.second == 2; });
    // A closed border has as many sides as vertices.
    EXPECT_EQ(uses.size(), kBorderVertices.size());
    // Each side of the two lid rings and of the mouth's ring has become four.
    EXPECT_EQ(skin.rims().size(), 4 * (2 * kLidRing.size() + kMouthOpening.size()));
    EXPECT_TRUE(std::ranges::is_sorted(skin.rims()));
}

TEST(RoundedSkin, RoundsAnOpenMouthAndKeepsTheEyeCornersAndTheNose) {
    std::vector<double> face = loadFaceMask();
    for (const int vertex : std::span(kMouthOpening).last(7)) face[2 * vertex + 1] += 0.05;
    const RoundedSkin skin;
    const std::vector<double> rounded = skin.refined(face);
    for (const int vertex : {kOuterEyeCorner, mirror(kInnerEyeCorner), kNoseTip}) {
        EXPECT_EQ(pairOf(rounded, vertex), pairOf(face, vertex));
    }

    // Unrounded, the lower lip turns by 68 degrees at its second vertex.
    std::map<int, std::vector<Point>> arms;
    for (const int place : skin.rims()) {
        const auto [a, b] = sideAt(skin.indices(), place);
        const Point side = pairOf(rounded, b) - pairOf(rounded, a);
        arms[a].push_back(side / side.length());
        // Both arms point away from their vertex, so the one at b is reversed.
        arms[b].push_back(side / -side.length());
    }
    for (const auto& [vertex, two] : arms) {
        // Passes over the eyes and the upper lip, leaving the lowered lip.
        if (pairOf(rounded, vertex).y < pairOf(face, kUpperLipSeam).y + 0.01) continue;
        // On a straight rim the arms are opposite, their product is -1 and the turn is acos(1) =
        // 0.
        EXPECT_LT(toDegrees(std::acos(-two[0].x * two[1].x - two[0].y * two[1].y)), 25) << vertex;
    }
}

}  // namespace
}  // namespace vizlume
