/*
 * Checks the small meshes laid over the eyes, mouth, lids and brows. Most faces here are
 * numberedVertices, where vertex n lies at (n, n * n), so a result shows which vertex it was taken
 * from, and x and y can be traced apart. Where a size matters, single vertices are moved first.
 * The eye, lid and brow meshes hold a left and a right patch in one list, and a right patch's
 * numbers continue after the left one's.
 */
#include <set>

#include "geometry/CreateVerticesEyeBrows.h"
#include "geometry/CreateVerticesEyeIris.h"
#include "geometry/CreateVerticesInnerMouth.h"
#include "geometry/LidStrips.h"
#include "tests/geometry/Fixtures.h"

namespace vizlume {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

// Leaves the third number of the vertex, its depth, as it was.
void move(std::vector<double>& vertices, int vertex, Point to) {
    vertices[3 * vertex] = to.x;
    vertices[3 * vertex + 1] = to.y;
}

/// Two patches of `vertices` and `triangles` each, alike but for their numbers, and each one piece without a hole.
void expectTwoPatches(const std::vector<int>& indices, int vertices, int triangles) {
    // The loop below reads the second half without a check of its own. A failure here ends this
    // helper but not the test that called it.
    ASSERT_EQ(indices.size(), 2 * 3 * triangles);
    std::set<std::pair<int, int>> edges;
    for (int i = 0; i < 3 * triangles; ++i) {
        EXPECT_EQ(indices[i + 3 * triangles], indices[i] + vertices);
        edges.insert(std::minmax(indices[i], indices[i % 3 == 2 ? i - 2 : i + 1]));
    }
    // Vertices less edges plus triangles make 1 for such a patch. An eyeball has 29 vertices, 78
    // edges and 50 triangles: 29 - 78 + 50 = 1. A hole would lower the sum, and a loose piece or
    // an unused vertex would raise it.
    EXPECT_EQ(vertices - std::ssize(edges) + triangles, 1);
}

TEST(EyeballMesh, KeepsItsShapeAroundEachCentreThatItIsGiven) {
    std::vector<double> face = numberedVertices();
    // The left eye is now 261.9 - 231 = 30.9 wide, which counts as 30 whole pixels. The right one
    // stays 513 - 507 = 6 wide.
    move(face, 237, {261.9, 0});
    CreateVerticesEyeIris eyes;
    eyes.calcVertices(face, 1000, 500000);
    expectTwoPatches(eyes.getIndices(), 29, 50);

    const Point shift{5, -7};
    // Only the left centre is moved away from its own vertex, 404, so the right patch must stay
    // where the face has it.
    const Point left = numbered(404) + shift;
    const std::vector<double> placed = eyes.getVertices2d(left, numbered(680));
    EXPECT_THAT(pairOf(placed, 0), isAt(numbered(399) + shift));
    EXPECT_THAT(pairOf(placed, 22), isAt(numbered(242) + shift));
    // Twice the eye's width of 30 to the left. The points checked below lie one width away, 30 for
    // this eye and 6 for the other.
    EXPECT_THAT(pairOf(placed, 23), isAt(left + Point{-60, 0}));
    EXPECT_THAT(pairOf(placed, 27), isAt(left + Point{30, 30}));
    EXPECT_THAT(pairOf(placed, 40), isAt(numbered(507)));
    EXPECT_THAT(pairOf(placed, 53), isAt(numbered(680) + Point{6, -6}));
    EXPECT_THAT(pairOf(placed, 55), isAt(numbered(kNoseBridge)));

    for (const auto& [vertex, source] : {std::pair{11, 231}, {28, 399}, {26, 409}, {34, 680}, {52, 675}, {56, 685}}) {
        // Image positions come from the face given to calcVertices and ignore the shifted centre.
        // Vertex 11 has 231 / 1000 = 0.231 and 53361 / 500000 = 0.106722.
        EXPECT_THAT(pairOf(eyes.getUvtData(), vertex), isAt({source / 1000.0, source * source / 500000.0})) << vertex;
    }
}

TEST(MouthInterior, TakesItsCornersFromTheFace) {
    const auto corners = [](const char* quad) {
        return CreateVerticesInnerMouth::getVertices2d(numberedVertices(), quad);
    };
    const auto are = [](std::vector<Point> points) { return ElementsAreArray(flattened(points)); };
    const auto n = numbered;
    // The fifth corner belongs to no single vertex: x is that of 125, y the mean of 356 and 632,
    // (126736 + 399424) / 2 = 263080.
    EXPECT_THAT(corners("upper"), are({n(290), n(121), n(566), n(356), {125, (n(356).y + n(632).y) / 2}, n(632)}));
    EXPECT_THAT(corners("bottom"), are({n(374), {126, (n(374).y + n(650).y) / 2}, n(650), n(378), n(129), n(654)}));
    EXPECT_THAT(corners("inner"), are({n(299), n(575), {363, n(377).y}, {639, n(653).y}}));
    // Names are matched with their case, and an unknown one gives an empty list.
    EXPECT_THAT(corners("Upper"), IsEmpty());
}

TEST(LidStrips, FollowTheLidsAndFitTheirImagesToEachEye) {
    // The left eye has an upper ratio of 1 and a lower one of 1; the right eye has 2 and 2.
    std::vector<double> face = numberedVertices();
    const double width = 158 * 242;
    for (const auto& [offset, ratio] : {std::pair{0, 1.0}, {PIX, 2.0}}) {
        // Puts the far corner level with the near one, so that the eye's width is exactly the
        // chosen one.
        move(face, 236 + offset, numbered(231 + offset) + Point{width, 0});
        // Dividing by the ratio sets the lid 11400 above its vertex on the left, but 5700 on the
        // right.
        move(face, 204 + offset, numbered(234 + offset) - Point{0, 38 * 300 / ratio});
        move(face, 260 + offset, numbered(240 + offset) + Point{0, width / 2.5391227945075383 / ratio});
    }
    CreateVerticesEyeLashes lashes;
    CreateVerticesEyeShadow shadow;
    for (LidStrips* strips : std::initializer_list<LidStrips*>{&lashes, &shadow}) {
        strips->calcVertices(numberedVertices());  // Must leave nothing behind.
        strips->calcVertices(face);
        expectTwoPatches(strips->getIndicesUpper(), 15, 13);
        expectTwoPatches(strips->getIndicesBottom(), 13, 11);
        EXPECT_THAT(pairOf(strips->getVertices2dBottom(), 0), isAt(numbered(242) - Point{0, 2 / 6.0}));
        // Vertex 16 is vertex 3 of the right patch, as a lower patch has 13.
        EXPECT_THAT(pairOf(strips->getVertices2dBottom(), 16), isAt(numbered(515) - Point{0, 2 / 3.0}));
        EXPECT_THAT(pairOf(strips->getUvtDataBottom(), 7), isAt({205 / 300.0, (50 + 42) / 120.0}));
        // Vertices 7 and 20 match across the eyes. The lower ratio of 2 halves the right one's
        // distance from 50, from 42 to 21.
        EXPECT_THAT(pairOf(strips->getUvtDataBottom(), 20), isAt({205 / 300.0, (50 + 21) / 120.0}));
    }
    EXPECT_THAT(pairOf(lashes.getVertices2dUpper(), 10), isAt(numbered(203)));
    EXPECT_THAT(pairOf(shadow.getVertices2dUpper(), 25), isAt(numbered(467)));
    EXPECT_THAT(pairOf(lashes.getUvtDataUpper(), 10), isAt({76 / 300.0, 47 / 120.0}));
    EXPECT_THAT(pairOf(shadow.getUvtDataUpper(), 24), isAt({59 / 300.0, 43 / 120.0}));
    EXPECT_THAT(pairOf(shadow.getUvtDataUpper(), 25), isAt({76 / 300.0, 2 * 27 / 120.0}));
    EXPECT_THAT(pairOf(lashes.getVertices2dBottom(), 9), isAt({249, numbered(259).y}));
    // Lashes reach down to the height of vertex 259, shadow halfway there from 249: (62001 +
    // 67081) / 2 = 64541.
    EXPECT_THAT(pairOf(shadow.getVertices2dBottom(), 9), isAt({249, (numbered(249).y + numbered(259).y) / 2}));
}

TEST(BrowPatches, AreRaisedByTheWholePixelsOfTheirOwnBrow) {
    std::vector<double> face = numberedVertices();
    // The left brow is raised by 7.9 cut to 7, and the right one by 0.9 cut to nothing, so a
    // height shared by both would show.
    move(face, 194, numbered(182) + Point{0, 7.9});
    move(face, 470, numbered(458) + Point{0, 0.9});
    CreateVerticesEyeBrows brows;
    brows.calcVertices(face);
    expectTwoPatches(brows.getIndices(), 25, 34);

    EXPECT_THAT(pairOf(brows.getVertices2d(), 0), isAt(numbered(141) - Point{0, 7}));
    // Vertices differ in how far they follow: 0 rises by the full 7, 17 by half of it and 20 not
    // at all.
    EXPECT_THAT(pairOf(brows.getVertices2d(), 17), isAt(numbered(176) - Point{0, 3.5}));
    EXPECT_THAT(pairOf(brows.getVertices2d(), 20), isAt(numbered(175)));
    EXPECT_THAT(pairOf(brows.getVertices2d(), 25), isAt(numbered(417)));
    EXPECT_THAT(pairOf(brows.getUvtData(), 0), isAt({177 / 200.0, (47 - 3.45) / 120}));
    EXPECT_THAT(pairOf(brows.getUvtData(), 35), isAt({90 / 200.0, -13 / 840.0}));
}

}  // namespace
}  // namespace vizlume
