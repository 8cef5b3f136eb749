/*
 * Checks the outlines that DrawPath gives for the named regions of the face: first their size,
 * then single points against numbered vertices, and last what they cover on a whole face.
 * getCommands depends on the type alone, while getData and getPath also need the vertices.
 */
#include <algorithm>

#include "geometry/DrawPath.h"
#include "tests/geometry/Fixtures.h"

namespace vizlume {
namespace {

TEST(DrawPath, HasTheSubPathsOfEachType) {
    const struct {
        const char* type;
        int subPaths;
        std::size_t commands, points;
    } cases[]{
        {"FaceChange_bottom", 2, 66, 66},
        {"FaceChange_upper", 1, 25, 25},
        {"Foundation_bottom", 4, 100, 100},
        {"Foundation_upper", 1, 25, 25},
        {"SkinBeauty", 5, 130, 130},
        {"EyeShadow_BasePoint", 2, 35, 35},
        {"EyeShadow_Under", 2, 32, 32},
        {"EyeLiner", 4, 52, 52},
        {"EyeBrows", 2, 20, 20},
        {"Lipstick", 2, 42, 42},
        {"Lipliner", 2, 50, 50},
        {"Futae", 2, 14, 14},
        {"EyeBagsBlack", 2, 14, 18},
        {"EyeBagsWhite", 2, 14, 18},
        {"EyeBagsDelete", 2, 14, 18},
        {"lipstick", 0, 0, 0},
        {"", 0, 0, 0},
    };
    // Data holds an x and a y for each point. The eye bags have 14 commands but 18 points, so some
    // commands take more than one. Names are case-sensitive, and an unknown one such as lipstick
    // gives empty lists.
    for (const auto& [type, subPaths, commands, points] : cases) {
        EXPECT_EQ(std::ranges::count(DrawPath::getCommands(type), Path::Command::Move), subPaths) << type;
        EXPECT_EQ(DrawPath::getCommands(type).size(), commands) << type;
        EXPECT_EQ(DrawPath::getData(numberedVertices(), type).size(), 2 * points) << type;
    }
}

TEST(DrawPath, DerivesItsPointsFromTheVertices) {
    const auto n = numbered;
    // Each row states which vertices a point is made from: point 44 of the lip liner keeps the x
    // of 604 and mixes the heights of 604 and 613 as 8 to 2.
    const struct {
        const char* type;
        int index;
        Point point;
    } cases[]{
        {"Foundation_upper", 4, n(165)},
        {"Foundation_upper", 20, n(440)},
        {"EyeBrows", 10, (n(466) + n(478)) / 2},
        {"EyeBrows", 18, (n(452) * 2 + n(437)) / 3},
        {"Futae", 7, (n(505) + n(495)) / 2},
        {"Lipliner", 44, {604, (n(604).y * 8 + n(613).y * 2) / 10}},
        {"EyeBagsDelete", 1, {231, n(250).y + 6 * 0.5}},
        {"EyeBagsDelete", 11, {528, n(526).y - 6 * 0.6}},  // This eye's corners are the wrong way round.
    };
    for (const auto& [type, index, point] : cases) {
        EXPECT_THAT(pairOf(DrawPath::getData(numberedVertices(), type), index), isAt(point)) << type << index;
    }
}

TEST(DrawPath, CoversItsRegionOfAFaceAndLeavesItsHoles) {
    LandmarkRecord record = headRecord();
    // Lowers the inner edge of the lower lip by 10, so that the mouth stands open and has a middle
    // to test.
    for (const int innerLowerLip : {65, 66, 67}) record.points[innerLowerLip].y += 10;
    const std::vector<double> face = meshOf(record).getVertices();

    // Each place is the middle of two vertices.
    using Place = std::pair<int, int>;
    // The eye names one vertex twice, so its middle is the vertex itself.
    const Place cheek{287, 300}, forehead{139, 140}, brow{178, 192}, eye{404, 404}, nostril{283, 272}, lip{335, 343};
    const Place mouth{335, 338}, lidEdge{227, 234}, lid{204, 217}, underEye{250, 259};
    const struct {
        std::string_view type;
        std::vector<Place> inside, outside;
    } cases[]{
        {"FaceChange_bottom", {cheek, eye, lip}, {mouth, forehead}},
        {"FaceChange_upper", {forehead}, {brow}},
        {"Foundation_bottom", {cheek, brow, nostril}, {eye, lip, mouth, forehead}},
        {"Foundation_upper", {forehead}, {brow}},
        {"SkinBeauty", {cheek, forehead}, {brow, eye, nostril, lip}},
        {"EyeShadow_BasePoint", {lid}, {eye, brow}},
        {"EyeShadow_Under", {underEye}, {eye, cheek}},
        {"EyeLiner", {lidEdge}, {eye, lid}},
        {"EyeBrows", {brow}, {lid, forehead}},
        {"Lipstick", {lip}, {mouth, cheek}},
        {"Lipliner", {}, {lip, mouth, cheek}},
        {"EyeBagsBlack", {underEye}, {eye, cheek}},
    };
    for (const auto& [type, inside, outside] : cases) {
        const Path path = DrawPath::getPath(face, type);
        // Under even-odd an inner outline cuts a hole whichever way it runs; under non-zero it has
        // to run against the outer one. The rule is passed to contains, so it is chosen by type
        // here.
        const FillRule rule = type == "Lipstick" || type == "FaceChange_bottom" ? FillRule::EvenOdd : FillRule::NonZero;
        for (const Side side : kSides) {
            const auto covers = [&](Place place) {
                const auto [a, b] = place;
                // onSide picks the vertex for the side in hand, so each place is tested on both
                // halves of the face.
                return path.contains((pointOf(face, onSide(side, a)) + pointOf(face, onSide(side, b))) / 2, rule);
            };
            for (const Place& place : inside) EXPECT_TRUE(covers(place)) << type << ' ' << place.first;
            for (const Place& place : outside) EXPECT_FALSE(covers(place)) << type << ' ' << place.first;
        }
    }
}

}  // namespace
}  // namespace vizlume
