/*
 * Checks the lists of corner numbers for the skin alone and for the skin followed by the irises.
 * An edge that one triangle uses lies on a rim, so a list has the right holes when its open edges
 * are exactly the expected loops. The second test fixes the order of the triangles, by comparing
 * the start of both lists and by samples.
 */
#include <algorithm>
#include <map>
#include <set>

#include "tests/geometry/Fixtures.h"

namespace vizlume {
namespace {

using testing::UnorderedElementsAre;
using Edges = std::set<std::pair<int, int>>;

/// The edges that belong to one triangle only. None may belong to more than two.
Edges openEdges(const std::vector<int>& triangles) {
    std::map<std::pair<int, int>, int> uses;
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        // Joins corner i to the next one of its triangle and the third back to the first: i = 5
        // pairs with 3. The smaller number goes first, so both directions along an edge share one
        // key.
        ++uses[std::minmax(triangles[i], triangles[i % 3 == 2 ? i - 2 : i + 1])];
    }
    Edges open;
    for (const auto& [edge, count] : uses) {
        EXPECT_LE(count, 2);
        if (count == 1) open.insert(edge);
    }
    return open;
}

void addLoop(Edges& edges, const std::vector<int>& loop) {
    for (std::size_t i = 0; i < loop.size(); ++i) edges.insert(std::minmax(loop[i], loop[(i + 1) % loop.size()]));
}

TEST(FaceTriangles, CoverThePhotoButForTheMouthAndTheEyesWhichTheIrisesClose) {
    Edges open;
    addLoop(open, {0, 53, 54, 55, 7, 103, 102, 101});
    addLoop(open, {125, 336, 335, 334, 333, 337, 338, 339, 126, 615, 614, 613, 609, 610, 611, 612});
    EXPECT_EQ(openEdges(skinAndIrisTriangles()), open);
    EXPECT_EQ(std::set(skinAndIrisTriangles().begin(), skinAndIrisTriangles().end()).size(), 686);

    // The photo's border and the mouth stay in the set, as these two loops are open besides them.
    addLoop(open, {231, 232, 233, 234, 235, 236, 237, 242, 241, 240, 239, 238});
    addLoop(open, {507, 508, 509, 510, 511, 512, 513, 518, 517, 516, 515, 514});
    EXPECT_EQ(openEdges(skinTriangles()), open);
}

TEST(FaceTriangles, AreDrawnBackgroundFirstAndIrisesLast) {
    ASSERT_EQ(skinTriangles().size(), 3 * 1284);
    ASSERT_EQ(skinAndIrisTriangles().size(), 3 * 1348);
    // Reads as far into the second list as the first is long, which the sizes asserted above
    // allow.
    EXPECT_TRUE(std::equal(skinTriangles().begin(), skinTriangles().end(), skinAndIrisTriangles().begin()));

    const std::map<int, std::array<int, 3>> expected{
        {0, {0, 1, 8}},         {14, {11, 0, 53}},       {125, {4, 393, 133}},
        {126, {0, 1, 56}},      {252, {134, 104, 135}},  {767, {344, 126, 127}},
        {768, {410, 104, 411}}, {1284, {231, 232, 399}}, {1347, {513, 518, 685}}};
    for (const auto& [number, corners] : expected) {
        // Triangle 1284 starts at index 3852, just behind the skin.
        const auto first = skinAndIrisTriangles().begin() + 3 * number;
        EXPECT_THAT(std::vector(first, first + 3), UnorderedElementsAre(corners[0], corners[1], corners[2])) << number;
    }
}

}  // namespace
}  // namespace vizlume
