/*
 * Checks how morph texts are parsed and how the offsets between a neutral and a target head are
 * scaled, turned and placed for a face. The fixture keeps its assets as text in a map and hands
 * the engine a loader that reads from it. A typical test shifts a few vertices of the neutral
 * head, provides the result as a target and compares the offsets with that shift.
 */
#include <cmath>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "geometry/FaceVertices.h"
#include "motion/MorphCategories.h"
#include "motion/MorphFiles.h"
#include "motion/MorphVertices.h"
#include "platform/Numbers.h"

namespace vizlume {
namespace {

using testing::DoubleNear;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsNan;
using testing::Pointwise;

using Vertices = std::vector<double>;

constexpr int kUnmapped = 300;
constexpr int kCheekVertex = 301;

Vertices at(const Vertices& vertices, int vertex) {
    return {vertices.begin() + 3 * vertex, vertices.begin() + 3 * vertex + 3};
}

auto isNear(const Vertices& expected) {
    return Pointwise(DoubleNear(1e-9), expected);
}

// Takes the vertices by value and returns the changed copy, so calls can be nested and neutral
// itself stays as it is. A plain vertex number serves as a run of one.
Vertices moved(Vertices vertices, VertexRun run, const Vertices& by) {
    for (const int vertex : run) {
        for (const int axis : {0, 1, 2}) vertices[3 * vertex + axis] += by[axis];
    }
    return vertices;
}

/// Morph data whose neutral head is 2 wide, with every other vertex on the nose bridge at (0, 5, 0).
class MorphOffsets : public testing::Test {
protected:
    void provide(std::string_view asset, const Vertices& vertices) {
        std::string& text = _files[std::string(asset)] = "";
        for (const int vertex : kAllVertices) {
            text += vertex == 0 ? "v" : "\nv";
            for (const double value : at(vertices, vertex)) text += ',' + formatReal(value);
        }
    }

    MorphVertices engine() {
        provide(kNeutralHeadAsset, neutral);
        std::vector<int> map(kVertexCount);
        map[kUnmapped] = map[kEyeCentre] = -1;
        // The loader captures this and returns views into _files, so the engine must not outlive
        // the fixture. An asset that was not provided makes at() throw.
        return {map, [this](const std::string& name) -> std::string_view { return _files.at(name); }};
    }

    MorphVertices fitted(const Vertices& target, HeadAngles angles, double faceLength) {
        provide(morphTargetAsset("Joy"), target);
        MorphVertices morphs = engine();
        morphs.calcDiff("ExpressionsJoy", angles, faceLength);
        return morphs;
    }

    const Vertices zero = Vertices(3 * kVertexCount);
    // Built from zero, which therefore has to be declared first. Only the jaw starts differ from
    // (0, 5, 0), at x = -1 and x = 1.
    const Vertices neutral =
        moved(moved(moved(zero, kAllVertices, {0, 5, 0}), kJawStart, {-1, 0, 0}), mirror(kJawStart), {1, 0, 0});

private:
    std::map<std::string, std::string> _files;
};

TEST(MorphFiles, CountOnlyVertexLinesAndReadTheirFieldsLeniently) {
    // A fourth number is dropped, an empty field counts as 0 and a missing one as NaN. Lines that
    // start with a blank, V or vn give nothing.
    EXPECT_THAT(parseVertexLines("v,1,2,3,9\r\n v,0,0,0\rV,0,0,0\nvn,0,0,0\n\nv,-1.5e1,,4\nv,7,8\n"),
                ElementsAre(1, 2, 3, -15, 0, 4, 7, 8, IsNan()));
    EXPECT_THAT(parseIdealFace("any,1,2,3\n"), ElementsAre(1, 2, 3, IsNan(), IsNan(), IsNan()));
}

TEST(MorphFiles, TheFirstTargetOfAMeanChoosesTheLines) {
    const std::string_view texts[] = {"# head\nv,3,0,0", "v,9,9,9\nx,0,6,0", "v,9,9,9\nv,0,0,9"};
    // The first text has its v on the second line, so the second line of each text is read,
    // whatever it starts with: (3 + 0 + 0) / 3, (0 + 6 + 0) / 3 and (0 + 0 + 9) / 3.
    EXPECT_THAT(parseMeanTarget(texts), ElementsAre(1, 2, 3));
    EXPECT_THAT(parseMeanTarget(std::span(texts).first(2)), ElementsAre(1.5, 3, 0));
}

TEST(MorphCategories, AreEightyThreeOverEightyTwoTargets) {
    std::set<std::string> names;
    std::set<std::string> targets;
    for (const MorphCategory& category : morphCategories()) {
        EXPECT_TRUE(names.insert(category.name).second) << category.name;
        targets.insert(category.targets.begin(), category.targets.end());
    }
    EXPECT_EQ(names.size(), 83);
    EXPECT_EQ(targets.size(), 82);
}

TEST_F(MorphOffsets, ScaleOnlyXAndYToTheFaceAndSpareUnmappedVertices) {
    EXPECT_THAT(engine().getDiffVertices(), IsEmpty());

    const Vertices target = moved(neutral, {kUnmapped, kCheekVertex}, {1, 2, 3});
    const MorphVertices morphs = fitted(target, {}, 100);
    // 100 over the neutral width of 2 is a scale of 50, which turns 1 and 2 into 50 and 100. Depth
    // keeps its 3, even at face length 0.
    EXPECT_THAT(morphs.getDiffVertices(), isNear(moved(zero, kCheekVertex, {50, 100, 3})));
    EXPECT_THAT(morphs.getDiffAngData(), isNear(moved(zero, kCheekVertex, {1, 2, 3})));
    EXPECT_THAT(fitted(target, {}, 0).getDiffVertices(), isNear(moved(zero, kCheekVertex, {0, 0, 3})));
}

TEST_F(MorphOffsets, TurnWithTheHead) {
    const Vertices target = moved(neutral, kCheekVertex, {1, 2, 3});
    const auto offset = [&](HeadAngles angles) {
        // A face length of 2 equals the neutral width, so without a sideways turn the scale is 1
        // and the numbers show the rotation alone.
        return at(fitted(target, angles, 2).getDiffVertices(), kCheekVertex);
    };
    EXPECT_THAT(offset({180, 0, 90}), isNear({2, -1, 3}));
    EXPECT_THAT(offset({90, 0, 0}), isNear({1, -3, 2}));
    // Turned by 60 degrees the face is half as wide, so the same face length is twice the scale.
    const double sin60 = std::sqrt(3) / 2;
    EXPECT_THAT(offset({180, 60, 0}), isNear({2 * (0.5 - 3 * sin60), 4, sin60 + 1.5}));
    // Seen from the side the width shrinks to almost nothing, and a scale divided by it must still
    // stay bounded.
    EXPECT_THAT(offset({180, 90, 0}), Each(DoubleNear(0, 1000)));
}

TEST_F(MorphOffsets, AreMeasuredFromTheHeightOfTheNoseBridge) {
    // The nose bridge sinks by 4 with everything else, which cancels out in the fitted offsets but
    // stays in the raw ones.
    const MorphVertices morphs = fitted(moved(neutral, kAllVertices, {0, 4, 0}), {}, 100);
    EXPECT_THAT(morphs.getDiffVertices(), isNear(zero));
    EXPECT_THAT(at(morphs.getDiffAngData(), kChin), isNear({0, 4, 0}));
}

TEST_F(MorphOffsets, CarryTheIrisGridBetweenTheLids) {
    const VertexRun rightUpperLid{mirror(kUpperLid.first), mirror(kUpperLid.last)};
    const MorphVertices morphs = fitted(moved(moved(neutral, kLowerLid, {6, 0, 9}), rightUpperLid, {0, 6, 9}), {}, 2);
    // Out of the lid's move of 6: a share of 2 takes a third from the lower lid and leaves two
    // thirds, or 4, to the upper one. The lids' depth is not passed on.
    const double lowerLidShares[] = {3, 2, 3, 4, 2, 3, 4, 2, 3, 4, 3};
    for (const int vertex : kIrisGrid) {
        const double share = lowerLidShares[vertex - kIrisGrid.first];
        EXPECT_THAT(at(morphs.getDiffVertices(), vertex), isNear({share, 0, 0})) << vertex;
        EXPECT_THAT(at(morphs.getDiffVertices(), mirror(vertex)), isNear({0, 6 - share, 0})) << vertex;
        EXPECT_THAT(at(morphs.getDiffAngData(), vertex), Each(0)) << vertex;
    }
}

TEST_F(MorphOffsets, MoveAMeshOntoAnIdealFaceThatRollsWithIt) {
    const int forehead = mirror(kForehead.last);
    const Vertices ideal = moved(moved(neutral, {kUnmapped, kCheekVertex}, {1, 2, 3}), forehead, {1, 2, 3});
    provide(kIdealFaces[1].asset, ideal);

    // A face 100 long, rolled a quarter turn: the left end of its jaw line points down.
    const Vertices mesh =
        moved(moved(moved(zero, kAllVertices, {300, 200, 7}), kJawStart, {0, 50, 0}), mirror(kJawStart), {0, -50, 0});
    // The ideal comes out at 49 per unit. Its jaw start, 1 from the middle, lands at 49 where the
    // mesh has 50, hence the 1. The cheek's (1, 2) becomes (49, 98) and, rolled, (98, -49); the
    // forehead keeps only the part along the face.
    Vertices expected = moved(moved(zero, kCheekVertex, {98, -49, 0}), forehead, {98, 0, 0});
    expected = moved(moved(expected, kJawStart, {0, -1, 0}), mirror(kJawStart), {0, 1, 0});
    EXPECT_THAT(engine().getIdealDiffVertices(mesh, "SimulationGoldenRatioMale", {180, 0, 90}), isNear(expected));
}

}  // namespace
}  // namespace vizlume
