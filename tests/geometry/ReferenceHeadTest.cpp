/*
 * Checks the embedded head from its text to the mesh. First come the parsers and the rotation on
 * small inputs with results that can be worked out by hand. Then the real tables are compared with
 * one another: the index map leads from a mesh vertex to a model vertex, and the face mask must
 * equal the mesh of the head itself. Last, the skin is searched for folds on the bare head, on
 * turned faces and on the built-in ones.
 */
#include <algorithm>
#include <map>
#include <utility>

#include "geometry/FaceMask.h"
#include "geometry/GetBaseModel.h"
#include "geometry/MeshRecipe.h"
#include "tests/geometry/Fixtures.h"

namespace vizlume {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointwise;

std::vector<double> triple(const std::vector<double>& list, int n) {
    return {list.at(3 * n), list.at(3 * n + 1), list.at(3 * n + 2)};
}

auto isTriple(double x, double y, double z) {
    // Pointwise also demands equal lengths, so a list of another size fails.
    return Pointwise(DoubleNear(1e-9), std::vector{x, y, z});
}

TEST(OriginalVertices, ReadsPositionsAboutThePivotAndTheLastNormalOfEachVertex) {
    // Mixes the three line endings and the ways to write a corner, and puts faces before the
    // vertices and normals they name. Vertex 1 is given normal 1 and then normal 2, and the later
    // one counts. The bare "2/3" names no normal, so vertex 2 keeps the one it has.
    std::string text =
        "f 1/3/1 2//2 3//2\r\nf 1/4/2 2/3 3\rvt 9 9\n# v 9 9 9\nv 1 0.25 3e0 7\nvn 0 0 1\nvn 0.5 0.25 0\n";
    // The vertex in the text has index 0, so the last one added here gets index kPivot and puts
    // the pivot at height 0.75.
    for (int i = 0; i < OriginalVertices::kPivot; ++i) text += "v 0 0.75 1\n";
    const OriginalVertices head(text);

    // Heights are turned over and measured from the pivot: 0.75 - 0.25 = 0.5. Depth stays 3,
    // although the pivot's is 1.
    EXPECT_THAT(triple(head.getRotatedOriginalVertices(), 0), isTriple(1, 0.5, 3));
    for (const int vertex : {0, 1}) {
        EXPECT_THAT(triple(head.getRotatedOriginalDataAngles(), vertex), isTriple(0.5, -0.25, 0));
    }
    // A pitch of 180 leaves a point as it is, so 150 tilts by 30 degrees: the depth of 1 splits
    // into a sine of 0.5 and a cosine of sqrt(0.75).
    EXPECT_THAT(triple(head.getRotatedOriginalVertices({150, 0, 0}), 1), isTriple(0, -0.5, std::sqrt(0.75)));
    EXPECT_THAT(triple(head.getRotatedOriginalDataAngles({90, 0, 0}), 0), isTriple(0.5, 0, -0.25));
}

TEST(HeadPose, PitchesThenYawsThenRolls) {
    const std::vector<double> point{1, 2, 3};
    EXPECT_THAT(posed(point, {90, 0, 0}), isTriple(1, -3, 2));
    EXPECT_THAT(posed(point, {180, 90, 0}), isTriple(-3, 2, 1));
    EXPECT_THAT(posed(point, {180, 0, 90}), isTriple(2, -1, 3));
    // The point goes from (1, 2, 3) by pitch to (1, -3, 2), by yaw to (-2, -3, 1) and by roll to
    // (-3, 2, 1). Another order ends elsewhere. The pivot height of 7 then shows as 2 - 7 = -5.
    EXPECT_THAT(posed(point, {90, 90, 90}, 7), isTriple(-3, -5, 1));
}

TEST(EmbeddedTables, ReadEveryPieceAndZeroForAnEmptyOne) {
    // "\r\n" ends one line, but "\r\r" encloses an empty one. Fractions are cut towards zero, and
    // the end of the last line opens one more empty piece.
    EXPECT_THAT(parseVertexIndexMap("12.9\r\n-3.7\r\r x\n 5 \n"), ElementsAre(12, -3, 0, 0, 5, 0));
    EXPECT_THAT(parseFaceMask("0.5,1\r\n0.25,,1\r0"), ElementsAre(0.5, 1, 0.25, 0, 1, 0));
}

TEST(ReferenceHead, IsMappedSymmetricAndDeepestAtTheNoseTip) {
    const std::vector<int> map = loadVertexIndexMap();
    ASSERT_EQ(map.size(), kVertexCount);
    EXPECT_EQ(map[kNoseBridge], OriginalVertices::kPivot);
    for (int i = 0; i < kLandmarkCount; ++i) EXPECT_EQ(map[kLandmarkVertices[i]], kLandmarkModelVertices[i]);

    const std::vector<double> head = OriginalVertices().getRotatedOriginalVertices();
    for (const int vertex : kAllVertices) {
        // A negative entry marks a vertex without a place on the head, which must hold for the
        // border vertices and no others. It must not be used as an index, hence the next line.
        ASSERT_EQ(map[vertex]<0, std::ranges::count(kBorderVertices, vertex)> 0) << vertex;
        if (map[vertex] < 0) continue;
        const std::vector<double> twin = triple(head, map[mirror(vertex)]);
        EXPECT_THAT(triple(head, map[vertex]), Pointwise(DoubleNear(1e-6), std::vector{-twin[0], twin[1], twin[2]}));
        if (!kFace.contains(vertex)) continue;
        EXPECT_GT(twin[2], 0) << vertex;
        EXPECT_LE(twin[2], triple(head, map[kNoseTip])[2]) << vertex;
    }
    // With both halves alike, twice the distance from the middle is the jaw's width. About 0.15
    // times the 4000 of headRecord makes its 600 pixels.
    EXPECT_NEAR(-2 * pointOf(head, map[kJawStart]).x, 0.15, 0.05);
}

TEST(ReferenceHead, GivesTheFaceMaskAsItsOwnMesh) {
    const std::vector<double> mask = loadFaceMask();
    ASSERT_EQ(mask.size(), 2 * kVertexCount);
    EXPECT_GE(std::ranges::min(mask), 0);
    EXPECT_LE(std::ranges::max(mask), 1);

    // So large a picture that whole pixels lose nothing.
    const std::vector<double> mesh = meshOf(withLowerLidsLifted(headRecord()), 200000, 200000, 0.01).getVertices();
    // Brings the mesh to the mask's size by the width of the jaw; the nose bridge then serves as
    // the common point.
    const double scale = kFaceMaskFaceWidth / (pointOf(mesh, mirror(kJawStart)).x - pointOf(mesh, kJawStart).x);
    for (const int vertex : kFace) {
        const Point uv = Point{kFaceMaskNoseBridgeU, kFaceMaskNoseBridgeV} +
                         (pointOf(mesh, vertex) - pointOf(mesh, kNoseBridge)) * scale;
        EXPECT_THAT(pairOf(mask, vertex), isAt(uv, 1e-4)) << vertex;
    }
}

/// The edges whose two skin triangles lie on the same side of them. The lip bands overlap by design and are left out.
std::vector<std::pair<int, int>> folds(const std::vector<double>& vertices) {
    const auto isOnLips = [](int vertex) {
        // The first test finds lip vertices of either half by the lower number of the pair. A
        // triangle is skipped only if all three corners pass, so those that join lips and skin are
        // still checked.
        return kLips.contains(std::min(vertex, mirror(vertex))) ||
               (vertex >= kUpperLipTop && vertex <= kLowerLipBottom);
    };
    std::vector<std::pair<int, int>> folded;
    std::map<std::pair<int, int>, double> sides;
    for (auto corners = skinTriangles().begin(); corners != skinTriangles().end(); corners += 3) {
        if (std::all_of(corners, corners + 3, isOnLips)) continue;
        for (int i = 0; i < 3; ++i) {
            // Running from the smaller number to the larger gives both triangles the same
            // direction, without which their signs could not be compared.
            const auto edge = std::minmax(corners[i], corners[(i + 1) % 3]);
            const Point along = pointOf(vertices, edge.second) - pointOf(vertices, edge.first);
            const Point out = pointOf(vertices, corners[(i + 2) % 3]) - pointOf(vertices, edge.first);
            const double side = along.x * out.y - along.y * out.x;
            // The first triangle at an edge meets the zero of a new entry, so nothing is reported.
            // The second gives a negative product if it lies across the edge, as 1 * -1, and a
            // positive one if it is folded back, as 1 * 1.
            if (std::exchange(sides[edge], side) * side > 0) folded.push_back(edge);
        }
    }
    return folded;
}

TEST(ReferenceHead, FoldsNoSkinOnItselfOnATurnedFaceOrOnTheBuiltInFaces) {
    const std::vector<double> head = OriginalVertices().getRotatedOriginalVertices();
    std::vector<double> onHead;
    for (const int modelVertex : loadVertexIndexMap()) {
        // Vertices without a model vertex become NaN. Comparisons with NaN are false, so their
        // triangles never count as folded.
        const auto position = modelVertex < 0 ? std::vector<double>(3, NAN) : triple(head, modelVertex);
        onHead.insert(onHead.end(), position.begin(), position.end());
    }
    EXPECT_THAT(folds(onHead), IsEmpty());

    for (const HeadAngles angles : {HeadAngles{}, {170, 10, 8}, {190, -10, -8}}) {
        EXPECT_THAT(folds(meshOf(withLowerLidsLifted(headRecord(angles))).getVertices()), IsEmpty()) << angles.x;
    }
    for (const char* name : {"model01", "model02"}) {
        const Bitmap& photo = *GetBaseModel::getIMG(name);
        EXPECT_THAT(folds(meshOf(*GetBaseModel::getXML(name), photo.width(), photo.height()).getVertices()), IsEmpty())
            << name;
    }
}

}  // namespace
}  // namespace vizlume
