/*
 * Builds the rules by which the face mesh grows, as lists of vertex numbers without positions, and
 * places points by them. The tables give targets for the centre line and the left half; the right
 * half comes from mirror() as the lists are built, so an edited row changes both sides. Transfers
 * must have run before the means, which read vertices that transfers place, and the rings come
 * last.
 */
#include "geometry/MeshRecipe.h"

#include <cmath>

#include "geometry/FaceVertices.h"

namespace vizlume {
namespace {

// Row order matters: 279 is placed from 281 and the nose base, and the later row for 274 to 278
// measures towards 279. Swapped, the second would read a point that is not placed yet.
struct TransferRow {
    int from;
    int towards;
    std::initializer_list<VertexRun> targets;
};

/// The centre line and the left half. A row reads only landmarks and the targets of rows above it.
const std::initializer_list<TransferRow> kTransferRows{
    // Between the brows, the nose wing, and the centre line.
    {182, 458, {kBetweenBrows}},
    {281, kNoseBase, {279}},
    {kBetweenBrows, kInnerEyeCorner, {kCrown}},
    {kBetweenBrows, kNoseBridge, {113, 114}},
    {kNoseTip, kNoseBase, {119}},
    {kNoseBase, kUpperLipTop, {{121, 123}}},
    {kLowerLipBottom, kChin, {{128, 132}}},
    {kCrown, kBetweenBrows, {{105, 111}}},
    // The outline of the skull, and all that hangs on landmarks.
    {kCrown, kJawStart, {134, 142, 150, 158, 162, 166, 170, 186, 198}},
    {176, 178, {177}},
    {178, 180, {179}},
    {180, 182, {181}},
    {kBetweenBrows, 182, {{183, 185}}},
    {kOuterEyeCorner, 239, {214, 224, 238, 243, 244, 248, 249}},
    {kOuterEyeCorner, 233, {215, 216, 225, 226, 232}},
    {233, 235, {{217, 219}, {227, 229}, 234}},
    {kNoseBridge, kInnerEyeCorner, {{220, 223}, 230}},
    {235, kInnerEyeCorner, {236}},
    {239, 241, {240, 245, 246, 250}},
    {kInnerEyeCorner, 241, {242, 247, 251, 252}},
    {273, 279, {{274, 278}}},
    {279, 281, {280}},
    {281, 283, {282}},
    {kNoseBase, 283, {284}},
    {273, 297, {285}},
    {279, kMouthCorner, {291, 303, 315}},
    {281, 329, {293, 305, 317}},
    {283, 331, {295, 307, 319}},
    {297, 321, {309}},
    {321, kMouthCorner, {{322, 326}}},
    {kMouthCorner, 329, {328, 330}},
    {kUpperLipTop, 331, {332}},
    {kInnerMouthCorner, 335, {334}},
    {kUpperLipSeam, 335, {336}},
    {kInnerMouthCorner, 338, {337}},
    {kLowerLipSeam, 338, {339}},
    {kMouthCorner, 341, {340}},
    {341, 343, {342}},
    {kLowerLipBottom, 343, {344}},
    {kMouthCorner, 351, {{352, 356}}},
    {kMouthCorner, 363, {{364, 368}}},
    {363, 375, {369}},
    {341, 375, {{376, 380}}},
    {375, 387, {381}},
    {343, 387, {{388, 392}}},
    {kChin, 387, {393}},
    // The columns and rows between those.
    {134, 182, {{135, 141}}},
    {142, 180, {{143, 149}}},
    {150, 178, {{151, 157}}},
    {158, 176, {{159, 161}}},
    {162, 174, {{163, 165}}},
    {166, 174, {{167, 169}}},
    {174, 170, {{171, 173}}},
    {174, 215, {190, 202}},
    {176, 216, {191, 203}},
    {178, 217, {192, 204}},
    {180, 218, {193, 205}},
    {182, 219, {194, 206}},
    {kJawStart, 214, {{211, 213}}},
    {222, 279, {254, 262, 269, 271}},
    {223, 282, {255, 263, 270, 272}},
    {kJawStart, 273, {256}},
    {285, 291, {{286, 290}}},
    {280, 328, {292, 304, 316}},
    {282, 330, {294, 306, 318}},
    {284, 332, {296, 308, 320}},
    {297, 303, {{298, 302}}},
    {309, 315, {{310, 314}}},
    {340, 369, {{370, 374}}},
    {342, 381, {{382, 386}}},
    {344, 393, {{394, 398}}},
    // The rest of the rows beside the brow and under the eye.
    {186, 190, {{187, 189}}},
    {113, 194, {{195, 197}}},
    {198, 202, {{199, 201}}},
    {114, 206, {{207, 209}}},
    {252, 254, {253}},
    {256, 262, {{257, 261}}},
    {256, 269, {{264, 268}}},
};

/// The iris grid lies in the columns of the lids, a third, a half or two thirds of the way down.
constexpr Mean kIrisMeans[]{
    {399, 232, 238, 238},                                         //
    {400, 233, 233, 239}, {401, 233, 239}, {402, 233, 239, 239},  //
    {403, 234, 234, 240}, {404, 234, 240}, {405, 234, 240, 240},  //
    {406, 235, 235, 241}, {407, 235, 241}, {408, 235, 241, 241},  //
    {409, 236, 242},
};

/// Adds a mean of the left half and its mirror.
void addBothSides(std::vector<Mean>& means, const Mean& left) {
    means.push_back(left);
    means.push_back({mirror(left.target), mirror(left.a), mirror(left.b)});
    // Tests whether `c` is there, not its value. Left empty, it keeps the mirrored mean a mean of
    // two.
    if (left.c) means.back().c = mirror(*left.c);
}

/// The angle from the direction of `b` to that of `c`, as seen from `a`, in radians.
double theta(Point a, Point b, Point c) {
    // May fall outside -pi to pi; a rotation is the same after a whole turn.
    return std::atan2(c.y - a.y, c.x - a.x) - std::atan2(b.y - a.y, b.x - a.x);
}

}  // namespace

std::vector<Transfer> meshTransfers() {
    std::vector<Transfer> transfers;
    for (const TransferRow& row : kTransferRows) {
        for (const VertexRun run : row.targets) {
            for (const int target : run) {
                transfers.push_back({target, row.from, row.towards});
                if (kCentreLine.contains(target)) continue;
                // The mirrored transfer follows directly, so the right half meets its own sources
                // in the same order as the left.
                transfers.push_back({mirror(target), mirror(row.from), mirror(row.towards)});
            }
        }
    }
    return transfers;
}

std::vector<Mean> skinMeans() {
    std::vector<Mean> means;
    addBothSides(means, {kBrowRow[1], kBrowRow[0], kBrowRow[2]});
    // Two rows from the jaw to the mouth corner, each between its neighbours.
    for (int step = 0; step < 6; ++step) {
        // Step 2 puts 347 between 323 and 353, and 359 between 353 and 365. No vertex read here is
        // a target of this loop.
        addBothSides(means, {345 + step, 321 + step, 351 + step});
        addBothSides(means, {357 + step, 351 + step, 363 + step});
    }
    return means;
}

std::vector<Mean> irisMeans() {
    std::vector<Mean> means;
    // A vertex named twice counts double: with 233 at y 10 and 239 at y 40, vertex 400 gets (10 +
    // 10 + 40) / 3 = 20, a third of the way down, while 401 gets 25 and 402 gets 30.
    for (const Mean& mean : kIrisMeans) addBothSides(means, mean);
    return means;
}

Point getVector(Point a, Point b, Point modelA, Point modelB, Point modelC) {
    if (modelA == modelB) return a;
    // Size and turn both come from the model triangle. Model points (0, 0), (2, 0) and (0, 1) give
    // a ratio of 0.5 and a quarter turn, so a = (10, 10) and b = (14, 10) lead to (10, 12). The
    // early return keeps this from dividing by zero.
    const double ratio = (modelC - modelA).length() / (modelB - modelA).length();
    return a + Matrix::rotation(theta(modelA, modelB, modelC)).map(b - a) * ratio;
}

Point getVectorOutline(Point centre, Point point) {
    return point + (point - centre) * OTR;
}

void placeMeansAndRings(std::span<Point> points) {
    for (const auto& means : {skinMeans(), irisMeans()}) {
        for (const auto& [target, a, b, c] : means) {
            points[target] = c ? ave3(points[a], points[b], points[*c]) : ave(points[a], points[b]);
        }
    }
    for (const Side side : kSides) {
        for (const RingColumn& column : kRingColumns) {
            Point point = points[onSide(side, column.outline)];
            for (const int ring : column.rings) {
                // `point` carries over, so the second ring starts from the first: an outline 100
                // from the nose bridge gives rings at 115 and 132.25.
                point = getVectorOutline(points[kNoseBridge], point);
                points[onSide(side, ring)] = point;
            }
        }
    }
}

void dropLowerLids(std::span<Point> points) {
    for (const Side side : kSides) {
        Point& outer = points[onSide(side, kLowerLid[1])];
        Point& inner = points[onSide(side, kLowerLid[3])];
        // Taken once for both points, which keeps the lid's slope. Points 30 apart go down by 10;
        // a second call would lower them again.
        const double drop = std::abs(outer.x - inner.x) / 3;
        outer.y += drop;
        inner.y += drop;
    }
}

LandmarkRecord withLowerLidsLifted(LandmarkRecord record) {
    for (const auto& [first, second] : {std::pair{40, 41}, {46, 47}}) {
        // The lift leaves x alone, so the distance that sets the later drop stays the same. At 30
        // apart the lift is 6.6 against a drop of 10, which leaves the lid 3.4 below its true
        // place.
        const double lift = std::abs(record.points[first].x - record.points[second].x) * kLowerLidLift;
        for (const int landmark : {first, second}) record.points[landmark].y -= lift;
    }
    return record;
}

void placeBorder(std::span<Point> points, double width, double height) {
    // The order must match kBorderVertices, as the places are handed out by position in the list.
    const std::array<Point, kBorderVertices.size()> places{{
        {width / 2, 0},
        {width / 2, height},  // the middle
        {0, 0},
        {0, height / 2},
        {0, height},  // the left edge
        {width, 0},
        {width, height / 2},
        {width, height},  // the right edge
    }};
    for (std::size_t i = 0; i < places.size(); ++i) points[kBorderVertices[i]] = places[i];
}

}  // namespace vizlume
