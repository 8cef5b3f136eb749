/*
 * Describes areas of the face as paths for drawing. An outline is a list of spots, which name
 * vertices and weights but no positions, so the table is built once and laid over whatever
 * vertices are passed in. Eye bags are computed apart, because their curve depends on the eye's
 * width. `getCommands` and `getData` walk the same outlines in the same order and `getPath` joins
 * their results, so a change to one walk needs the same change in the other.
 */
#include "geometry/DrawPath.h"

#include <algorithm>

#include "geometry/FaceVertices.h"
#include "geometry/PartMesh.h"

namespace vizlume {
namespace {

/// A point of an outline: a vertex, or a weighted mean of two.
struct Spot {
    int a;
    int b = a;
    // Counts against a weight of 1 for `b`: 1 gives the middle, and 4 a spot one fifth of the way
    // from `a` to `b`.
    double weightA = 1;
    bool keepsX = false;  ///< Only y is mixed; x is that of `a`.

    // Implicit, so that an outline can list bare vertex numbers.
    Spot(int vertex) : a(vertex) {}
    Spot(int first, int second, double firstWeight, bool onlyY = false)
        : a(first), b(second), weightA(firstWeight), keepsX(onlyY) {}

    Point over(std::span<const double> vertices) const {
        // For a single vertex `b` equals `a`, and the mean is that vertex again. With weight 2,
        // values of 90 and 120 give (180 + 120) / 3 = 100.
        const Point mixed = (pointOf(vertices, a) * weightA + pointOf(vertices, b)) / (weightA + 1);
        return {keepsX ? pointOf(vertices, a).x : mixed.x, mixed.y};
    }
};

using Line = std::vector<Spot>;

Spot mid(int a, int b) {
    return {a, b, 1};
}

Line mirrored(Line line) {
    for (Spot& spot : line) spot = {mirror(spot.a), mirror(spot.b), spot.weightA, spot.keepsX};
    return line;
}

Line reversed(Line line) {
    std::ranges::reverse(line);
    return line;
}

/// Mirrored and reversed, so that it runs in the same sense.
Line twin(const Line& line) {
    // Mirroring alone would make the outline turn the other way round.
    return reversed(mirrored(line));
}

/// `down` and then `back`, which begins with the spot that `down` ends with.
Line joined(Line down, const Line& back) {
    // Leaves out the first spot of `back`, which would otherwise appear twice. `back` must not be
    // empty.
    down.insert(down.end(), back.begin() + 1, back.end());
    return down;
}

/// The closed outline of which this is one half, from the centre line to the centre line.
Line symmetric(const Line& half) {
    // A half 1, 2, 3 becomes 1, 2, 3, 2', 1, where 2' is the mirror of 2. Both ends must be their
    // own mirrors, or the halves do not meet.
    return joined(half, twin(half));
}

/// The outer lip line, moved a fifth of the way up or down towards the inner one.
Line lipLinerEdge(Line outerLips) {
    constexpr std::array kPartners{126, 339, 339, 338, 337, 333, 333, 333, 334, 334, 335, 336, 125,  //
                                   612, 611, 611, 610, 609, 609, 613, 613, 614, 615, 615, 126};
    // Partner `i` belongs to spot `i` of the closed outline, which has 13 + 12 = 25 spots;
    // changing the lip line means changing this list. With weight 4, a y of 100 and a partner at
    // 150 give 110.
    for (std::size_t i = 0; i < kPartners.size(); ++i) outerLips[i] = {outerLips[i].a, kPartners[i], 4, true};
    return outerLips;
}

struct Region {
    std::string_view type;
    std::vector<Line> lines;
};

std::vector<Region> makeRegions() {
    // Ends at 170, where both the brow line and the hairline take over, so that `joined` finds the
    // repeated spot it drops.
    const Line jaw{kChin, 393, 387, 381, 375, 369, 363, 357, 351, 345,
                   321,   309, 297, 285, 273, 256, 210, 198, 186, 170};
    const Line lowerFace = symmetric(joined(jaw, {170, 164, 157, 149, 141, kLowerForehead}));
    const Line hairline{170, 166, 163, 160, 154, 146, 138, kHairline};
    // `top` must run from 170 to the centre line. Its symmetric form then ends at the mirror of
    // 170, which is 446, the spot that the last stretch begins with.
    const auto forehead = [](const Line& top) {
        return joined(joined({kLowerForehead, 141, 149, 157, 165, 170}, symmetric(top)),
                      {446, 440, 433, 425, 417, kLowerForehead});
    };
    const Line outerLips =
        symmetric({kUpperLipTop, 332, 331, 330, 329, 328, 327, 340, 341, 342, 343, 344, kLowerLipBottom});
    const Line innerLips = symmetric({kUpperLipSeam, 612, 611, 610, 609, 613, 614, 615, kLowerLipSeam});
    const Line eye{237, 236, 235, 234, 233, 232, 231, 238, 239, 240, 241, 242, 237};
    const Line aroundEye{mid(230, 237), 247, 246, 245, 244, 243, 224, 225, 226, 227, 228, 229, mid(230, 237)};
    const Line underEye{240, 241, 242, 237, 230, 253, 260, 259, 258, 213, 214, 224, 231, 238, 239, 240};
    const Line fold{mid(229, 219), 219, 218, 217, 216, 215, mid(214, 215)};
    const Line browBottom{mid(194, 206), mid(193, 205), mid(192, 204), mid(191, 203), mid(190, 202)};
    const Line browTop{mid(174, 165), {176, 161, 2}, mid(178, 157), mid(180, 149), mid(182, 141)};
    // The edges share no spot, so nothing is dropped. The left bottom edge runs outwards and the
    // top one comes back; the twins reverse both, which still goes once round the brow.
    const auto brow = [](Line bottom, const Line& top) {
        bottom.insert(bottom.end(), top.begin(), top.end());
        return bottom;
    };

    return {
        {"FaceChange_bottom", {lowerFace, innerLips}},
        {"FaceChange_upper", {forehead({170, 166, 163, 160, 155, 147, 139, 109})}},
        {"Foundation_bottom", {lowerFace, outerLips, eye, twin(eye)}},
        {"Foundation_upper", {forehead(hairline)}},
        {"SkinBeauty",
         {symmetric(joined(jaw, hairline)),
          outerLips,
          {221, 207, 195, 183, 141, 149, 157, 165, 173, 189, 201, 213, mid(248, 258), mid(249, 259), mid(251, 260),
           221},
          {497, 529, mid(527, 536), mid(525, 535), mid(524, 534), 489, 477, 465, 449, 441, 433, 425, 417, 459, 471, 483,
           497},
          symmetric({119, 272, 270, 263, 262, 268, 278, 292, 294, 121})}},
        {"EyeShadow_BasePoint",
         {{192, 193, 206, 220, 230, 237, 236, 235, 234, 233, 232, 231, 224, 214, 201, 190, 191, 192},
          {468, 467, 466, 477, 490, 500, 507, 508, 509, 510, 511, 512, 506, 496, 482, 469, 468}}},
        {"EyeShadow_Under", {underEye, twin(underEye)}},
        {"EyeLiner", {aroundEye, twin(aroundEye), eye, twin(eye)}},
        {"EyeBrows", {brow(browBottom, browTop), brow(twin(browBottom), twin(browTop))}},
        {"Lipstick", {reversed(outerLips), innerLips}},
        {"Lipliner", {reversed(outerLips), lipLinerEdge(outerLips)}},
        {"Futae", {fold, mirrored(fold)}},
    };
}

/// A crescent that hangs from the eye-bag row.
struct EyeBags {
    std::string_view type;
    // In the order of `kSides`. For an eye 60 wide, 0.4 puts the control points 24 below the third
    // vertex of the row.
    std::array<double, kSides.size()> depths;  ///< Of the curve's control points, in widths of the eye.
};

constexpr EyeBags kEyeBags[]{
    {"EyeBagsBlack", {0.4, 0.4}},
    {"EyeBagsWhite", {0.3, 0.3}},
    {"EyeBagsDelete", {0.5, 0.6}},
};

std::vector<Point> eyeBagPoints(std::span<const double> vertices, Side side, double depth) {
    const auto at = [&](int vertex) { return pointOf(vertices, onSide(side, vertex)); };
    // The sign makes the width positive on both sides, since the inner corner has the greater x
    // only on the left.
    const double width = (at(kInnerEyeCorner).x - at(kOuterEyeCorner).x) * (side == Side::Left ? 1 : -1);
    const double bottom = at(kEyeBagRow[2]).y + width * depth;
    const Point start = mid(onSide(side, 214), onSide(side, kEyeBagRow.first)).over(vertices);
    const Point end = at(kEyeBagRow.last);

    // The start, then the curve's two control points, straight below its ends. A cubic with level
    // ends dips three quarters of the way to such points: 18 for a depth of 24.
    std::vector<Point> points{start, {start.x, bottom}, {end.x, bottom}};
    // The first vertex added is the curve's end point. The rest of the row and the closing `start`
    // then give as many line points as the row has vertices, the number that `getCommands`
    // announces.
    for (int vertex = kEyeBagRow.last; vertex >= kEyeBagRow.first; --vertex) points.push_back(at(vertex));
    points.push_back(start);
    return points;
}

std::span<const Line> linesOf(std::string_view type) {
    // Built on first use and kept until the process ends, so the spans handed out stay valid.
    static const std::vector<Region> regions = makeRegions();
    const auto found = std::ranges::find(regions, type, &Region::type);
    return found == regions.end() ? std::span<const Line>() : found->lines;
}

/// One for each side, or none for a type that is no eye bag.
std::span<const double> eyeBagDepthsOf(std::string_view type) {
    const auto found = std::ranges::find(kEyeBags, type, &EyeBags::type);
    return found == std::end(kEyeBags) ? std::span<const double>() : found->depths;
}

}  // namespace

std::vector<Path::Command> DrawPath::getCommands(std::string_view type) {
    std::vector<Path::Command> commands;
    for (const Line& line : linesOf(type)) {
        commands.push_back(Path::Command::Move);
        // One command for each spot: an outline of 25 gives a move and 24 lines. An empty outline
        // is not allowed, as its size less one would wrap round to a huge count.
        commands.insert(commands.end(), line.size() - 1, Path::Command::Line);
    }
    for (std::size_t side = 0; side < eyeBagDepthsOf(type).size(); ++side) {
        // The move takes one point and the cubic three, matching the first four that
        // `eyeBagPoints` returns.
        commands.insert(commands.end(), {Path::Command::Move, Path::Command::Cubic});
        commands.insert(commands.end(), kEyeBagRow.size(), Path::Command::Line);
    }
    return commands;
}

// A type found in neither table leaves both loops without work, so the list is empty here just as
// in `getCommands`.
std::vector<double> DrawPath::getData(std::span<const double> vertices, std::string_view type) {
    std::vector<Point> points;
    for (const Line& line : linesOf(type)) {
        for (const Spot& spot : line) points.push_back(spot.over(vertices));
    }
    const std::span<const double> depths = eyeBagDepthsOf(type);
    for (std::size_t side = 0; side < depths.size(); ++side) {
        // The sides must follow the order of `kSides`, which is also the order of the depths.
        std::ranges::copy(eyeBagPoints(vertices, kSides[side], depths[side]), std::back_inserter(points));
    }
    return flattened(points);
}

Path DrawPath::getPath(std::span<const double> vertices, std::string_view type) {
    return Path::fromLists(getCommands(type), getData(vertices, type));
}

}  // namespace vizlume
