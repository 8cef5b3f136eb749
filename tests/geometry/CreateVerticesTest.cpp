/*
 * Checks the recipe that places the vertices of the face mesh, the builder that applies it to a
 * photo's landmarks, and the surface angles that come with the mesh. The recipe starts from the
 * landmark vertices and adds the rest by transfers, then by means, and a step may use only points
 * placed before it. calcVertices fills the lists that the getters return, so it has to run before
 * they are read.
 */
#include <algorithm>
#include <limits>
#include <map>
#include <set>

#include "geometry/MeshRecipe.h"
#include "geometry/SurfaceAngles.h"
#include "platform/Numbers.h"
#include "tests/geometry/Fixtures.h"

namespace vizlume {
namespace {

TEST(MeshRecipe, PlacesEveryVertexOnceAndOnlyFromPlacedOnes) {
    std::set<int> placed(kLandmarkVertices.begin(), kLandmarkVertices.end());
    // Both sources have to be placed already and the target not yet, so the order of the recipe is
    // tested as well as its content.
    const auto place = [&](int target, int a, int b) {
        EXPECT_TRUE(placed.contains(a) && placed.contains(b)) << target;
        EXPECT_TRUE(placed.insert(target).second) << target;
    };
    for (const auto& [target, from, towards] : meshTransfers()) place(target, from, towards);
    EXPECT_EQ(placed.size(), 68 + 420 + 46);
    for (const auto& means : {skinMeans(), irisMeans()}) {
        for (const Mean& mean : means) place(mean.target, mean.a, mean.b);
    }
    EXPECT_EQ(placed, std::set(kFace.begin(), kFace.end()));
}

TEST(MeshRecipe, SpansTheIrisGridBetweenTheLidsOfEachEye) {
    for (const Side side : kSides) {
        std::vector<Point> points(kVertexCount);
        // With the lower lid at 6 and everything else at 0, each height shows the weight of the
        // lower lid: 2 is a third of the way, 3 a half and 4 two thirds.
        for (const int vertex : kLowerLid) points[onSide(side, vertex)].y = 6;
        placeMeansAndRings(points);
        std::vector<double> heights;
        for (const int vertex : kIrisGrid) heights.push_back(points[onSide(side, vertex)].y);
        EXPECT_THAT(heights, testing::ElementsAre(4, 2, 3, 4, 2, 3, 4, 2, 3, 4, 3));
    }
}

// The edge from the third point to the fourth is laid onto the first two, and the fifth follows by
// the same turn and scale. In the second case (2, 0) becomes (0, 20), so the offset (4, -1)
// becomes (10, 40) and lands at (20, 50). An edge of no length gives back the first point.
TEST(MeshRecipe, TransfersTheShapeOfTheModelsTriangle) {
    EXPECT_THAT(getVector({10, 10}, {20, 10}, {0, 0}, {1, 0}, {0, 1}), isAt({10, 20}));
    EXPECT_THAT(getVector({10, 10}, {10, 30}, {5, 5}, {7, 5}, {9, 4}), isAt({20, 50}));
    EXPECT_THAT(getVector({10, 10}, {20, 10}, {1, 1}, {1, 1}, {0, 1}), isAt({10, 10}));
}

/// A head of scattered points, numbered like the face mesh, but for those that the test has to reckon with.
CreateVertices builderOnSmallHead() {
    // x, y downwards, z.
    const std::map<int, std::array<int, 3>> known{
        {182, {-2, 0, 0}}, {458, {2, 0, 0}}, {112, {0, -1, 2}}, {237, {-2, 3, 2}}, {104, {0, -5, 2}}};
    std::string text = "vn 0 0 1\n";
    for (int n = 0; n <= std::ranges::max(kLandmarkModelVertices); ++n) {
        // y is turned over because the table counts downwards and the model's text upwards. Points
        // that are not listed get their own number as depth, which makes depth(300) 300 in the
        // frontal pose.
        const auto [x, y, z] = known.contains(n) ? known.at(n) : std::array{n, n == 395 ? 0 : n % 7, n};
        text += "v " + std::to_string(x) + ' ' + std::to_string(1 - y) + ' ' + std::to_string(z) + '\n';
    }
    std::vector<int> map(kAllVertices.begin(), kAllVertices.end());
    map[0] = map[kUpperNose] = -1;
    return {OriginalVertices(text), map};
}

TEST(CreateVertices, PlacesAsReckonedByHandAtAFrontalAndATurnedPose) {
    CreateVertices builder = builderOnSmallHead();
    const auto at = [&](int vertex) { return pointOf(builder.getVertices(), vertex); };
    const auto depth = [&](int vertex) { return builder.getVertices()[3 * vertex + 2]; };
    LandmarkRecord record;
    record.points[21] = {480, 500};
    record.points[22] = {520, 500};
    record.points[39] = {480, 530};

    // Ten pixels to the unit; the crown lands 40 above the brows and is lifted by 18.
    builder.calcVertices(1000, 1000, record);
    EXPECT_THAT(at(kBetweenBrows), isAt({500, 490}));
    EXPECT_THAT(at(kCrown), isAt({500, 432}));
    EXPECT_EQ(depth(300), 300);
    EXPECT_EQ(depth(0), 0);
    EXPECT_EQ(depth(kUpperNose), 534);
    EXPECT_EQ(depth(kEyeCentre), 230);
    EXPECT_EQ(depth(685), 506);

    // A yaw of 60 halves the width between the brows, which makes twenty pixels to the unit, and swings what stands
    // 2 before them by the root of 3 to the left.
    record.angles.y = 60;
    builder.calcVertices(1000, 1000, record);
    EXPECT_THAT(at(kBetweenBrows), isAt({500 - 20 * std::sqrt(3), 480}));
    // Depth stays in model units: turned by 60, the point 2 to the left gets -2 * sin 60, whatever
    // the pixel scale.
    EXPECT_NEAR(depth(182), -std::sqrt(3), 1e-9);
}

TEST(CreateVertices, SeedsTheBorderAndTheLandmarksAndDropsTheLowerLids) {
    LandmarkRecord record = headRecord();
    record.points[27] = {1000.7, 900.2};
    record.points[41] = {840, 925};
    record.points[40] = {845, 924};
    record.points[47] = {1120, 925};
    record.points[46] = {1126, 925};
    const CreateVertices mesh = meshOf(record, 4001, 3801, 0.5);
    const auto at = [&](int vertex) { return pointOf(mesh.getVertices(), vertex); };

    EXPECT_THAT(at(0), isAt({2000.5, 0}));
    EXPECT_THAT(at(55), isAt({0, 3801}));
    EXPECT_THAT(at(102), isAt({4001, 1900.5}));
    EXPECT_THAT(pairOf(mesh.getUvtData(), 102), isAt({1, 0.5}));
    // 1000.7 / 0.5 is 2001.4 and 900.2 / 0.5 is 1800.4. The fraction goes only after the division
    // by the scale; dropped before, it would give 2000.
    EXPECT_THAT(at(kNoseBridge), isAt({2001, 1800}));
    // The lower lid sinks by a third of the horizontal distance to the neighbouring landmark: 1690
    // - 1680 = 10 here, 2252 - 2240 = 12 on the next line.
    EXPECT_THAT(at(241), isAt({1690, 1848 + 10 / 3.0}));
    EXPECT_THAT(at(515), isAt({2252, 1854}));
    EXPECT_THAT(at(399), isAt((at(232) + at(238) * 2) / 3));
    EXPECT_THAT(at(638), isAt((at(632) + at(644)) / 2));
    EXPECT_THAT(at(77), isAt(at(kNoseBridge) + (at(486) - at(kNoseBridge)) * (1.15 * 1.15 * 1.15)));
}

TEST(CreateVertices, ClampsOnlyOnceEverythingIsPlaced) {
    const std::vector<double> whole = meshOf(headRecord()).getVertices();
    const std::vector<double> cut = meshOf(headRecord(), 1200, 1300).getVertices();
    for (const int vertex : kAllVertices) {
        // The border lies on the photo's edges and so differs between the two sizes. Elsewhere,
        // clamping too early would also shift the vertices derived from clamped ones.
        if (std::ranges::count(kBorderVertices, vertex)) continue;
        const auto [x, y] = pointOf(whole, vertex);
        EXPECT_THAT(pointOf(cut, vertex), isAt({std::min(x, 1200.0), std::min(y, 1300.0)})) << vertex;
    }
}

TEST(CreateVertices, LetsTheLipsOverlapButNotGape) {
    LandmarkRecord record = headRecord();
    record.points[62] = {1000, 1200};
    record.points[66] = {1000, 1220};
    record.points[63] = {1034, 1211};
    record.points[65] = {1036, 1200};
    const std::vector<double> vertices = meshOf(record).getVertices();
    // Points 62 and 66 stand open by 20, and the seams swap places, so the lips cover the gap.
    // Points 63 and 65 have crossed, 1211 against 1200, so both seams take the mean 1205.5 while
    // each keeps its x.
    EXPECT_THAT(pointOf(vertices, kLowerLipSeam), isAt({1000, 1200}));
    EXPECT_THAT(pointOf(vertices, kUpperLipSeam), isAt({1000, 1220}));
    EXPECT_THAT(pointOf(vertices, 614), isAt({1034, 1205.5}));
    EXPECT_THAT(pointOf(vertices, 611), isAt({1036, 1205.5}));
}

TEST(CreateVertices, PullsOnlyTheBrowsDownInTheBrowFreeView) {
    const CreateVertices mesh = meshOf(headRecord());
    const auto at = [&](int vertex) { return pointOf(mesh.getVertices(), vertex); };
    const std::vector<double> view = mesh.getVertices2d4EyeBrows();
    EXPECT_THAT(pairOf(view, 174), isAt(at(190)));
    EXPECT_THAT(pairOf(view, 457), isAt((at(469) + at(470)) / 2));
    EXPECT_EQ(std::ranges::count_if(kAllVertices, [&](int vertex) { return pairOf(view, vertex) != at(vertex); }), 18);
}

TEST(CreateVertices, StaysInsideThePhotoWhateverItIsGiven) {
    constexpr double kHuge = std::numeric_limits<double>::max();
    CreateVertices mesh;
    // One mesh serves all cases, so a bad value that stuck from one run would show in the next.
    // The range check fails on NaN too, because comparisons with NaN are false.
    for (const double wild : std::initializer_list<double>{0, 90, -kHuge, kHuge, INFINITY, NAN}) {
        LandmarkRecord record = headRecord();
        record.angles = {wild, wild, wild};
        for (int i = 0; i < kLandmarkCount; i += 3) record.points[i] = {wild, -wild};
        for (const double scale : {1.0, wild}) {
            for (const int size : {0, 800}) {
                mesh.calcVertices(size, size, record, scale);
                EXPECT_TRUE(std::ranges::all_of(mesh.getUvtData(), [](double u) { return u >= 0 && u <= 1; })) << wild;
                for (const auto& list : {mesh.getVertices(), mesh.getAngData()}) {
                    EXPECT_TRUE(std::ranges::all_of(list, [](double value) { return std::isfinite(value); })) << wild;
                }
            }
        }
    }
}

TEST(SurfaceAngles, FollowTheNormalsButWhereTheyAreBorrowed) {
    // Vertex n leans right by n / 10 degrees and up by n / 20.
    std::vector<double> normals;
    for (const int n : kAllVertices) {
        // The sign of z alternates, yet the expected angles do not depend on it: a normal that
        // points backwards has to give the same ones.
        normals.insert(normals.end(),
                       {std::tan(toRadians(n / 10.0)), -std::tan(toRadians(n / 20.0)), n % 2 ? 1. : -1.});
    }
    std::vector<int> map(kAllVertices.begin(), kAllVertices.end());
    map[7] = map[8] = -1;
    const std::vector<double> angles = surfaceAngles(normals, map);
    EXPECT_THAT(pairOf(angles, 7), isAt({90, 0}));

    const struct {
        int vertex;
        double yawOf, pitchOf;
    } cases[]{{300, 300, 300}, {223, 223, 223}, {1, 104, 104},   {8, 134, 134},   {100, 663, 663},
              {125, 125, 112}, {175, 175, 175}, {345, 336, 336}, {638, 638, 638}, {224, 176, 112},
              {404, 179, 112}, {528, 457, 112}, {675, 453, 112}, {327, 112, 112}, {620, 112, 112}};
    // Yaw and pitch may come from different vertices: 224 takes its yaw from 176, 180 + 17.6, and
    // its pitch from 112, 180 - 5.6.
    for (const auto& [vertex, yawOf, pitchOf] : cases) {
        EXPECT_THAT(pairOf(angles, vertex), isAt({180 + yawOf / 10, 180 - pitchOf / 20})) << vertex;
    }
}

// 180 in both angles faces the viewer; a smaller yaw looks left and a smaller pitch up. Turning
// the head by 20 therefore takes the 180 between the brows to 160.
TEST(SurfaceAngles, OfTheHeadPointOutwardsAndTurnWithIt) {
    const std::vector<double> frontal = meshOf(headRecord()).getAngData();
    EXPECT_THAT(pairOf(frontal, kBetweenBrows), isAt({180, 180}, 15));
    EXPECT_LT(pairOf(frontal, kJawStart).x, 135);
    EXPECT_LT(pairOf(frontal, kCrown).y, 160);
    EXPECT_GT(pairOf(frontal, kChin).y, 185);
    EXPECT_NEAR(pairOf(meshOf(headRecord({180, 20, 0})).getAngData(), kBetweenBrows).x, 160, 0.1);
}

}  // namespace
}  // namespace vizlume
