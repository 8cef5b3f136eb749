/*
 * Cuts the skin's triangles into smaller ones around chosen vertices, once, in the constructor,
 * and records every round as a list of means. refined() replays those lists on a list of pairs, in
 * the same order, since a round's means name vertices of the round before. A vertex's number is
 * its place in that list, and the old vertices stay in front, so face-mesh numbers remain valid in
 * the finished indices.
 */
#include "geometry/RoundedSkin.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "geometry/FaceTriangles.h"
#include "geometry/FaceVertices.h"

namespace vizlume {
namespace {

using Mean = RoundedSkin::Mean;
using Triangle = std::array<int, 3>;
using Edge = std::pair<int, int>;  ///< The lower number first.

constexpr int kRounds = 2;
/// The lids from the eye bag to the crease, and the lips.
constexpr VertexRun kRounded[] = {{214, 220}, {224, 252}, {kUpperLipTop, kLowerLipBottom}, kLips};
/// The two inner rings of so many columns from the crown get one round: a turned head bends its hair's outline there.
constexpr int kHairColumns = 9;
constexpr int kSharpCorners[] = {kOuterEyeCorner, kInnerEyeCorner};

/// For each edge, the third corners of its triangles: two, or one on a rim.
std::map<Edge, std::vector<int>> edgesOf(const std::vector<Triangle>& triangles) {
    std::map<Edge, std::vector<int>> edges;
    for (const auto& [a, b, c] : triangles) {
        // The smaller number first makes two triangles meet at one key: {4, 7, 9} and {7, 4, 2}
        // leave 9 and 2 under {4, 7}.
        edges[std::minmax(a, b)].push_back(c);
        edges[std::minmax(b, c)].push_back(a);
        edges[std::minmax(c, a)].push_back(b);
    }
    return edges;
}

/// Loop's subdivision, kept to the edges that touch a rounded vertex.
class Subdivision {
public:
    Subdivision() : _roundsLeft(kVertexCount) {
        const std::vector<int>& skin = skinTriangles();
        for (size_t i = 0; i < skin.size(); i += 3) _triangles.push_back({skin[i], skin[i + 1], skin[i + 2]});
        for (const VertexRun run : kRounded) {
            for (const int vertex : run) _roundsLeft[vertex] = _roundsLeft[mirror(vertex)] = kRounds;
        }
        for (const RingColumn& column : std::span(kRingColumns).first(kHairColumns)) {
            for (const int vertex : std::span(column.rings).first(2))
                _roundsLeft[vertex] = _roundsLeft[mirror(vertex)] = 1;
        }
    }

    const std::vector<Triangle>& triangles() const { return _triangles; }

    /// Goes on by one round. The old vertices keep their numbers.
    std::vector<Mean> refine() {
        const auto edges = edgesOf(_triangles);
        std::vector<Mean> means = easedVertices(edges);
        _middles.clear();
        for (const auto& [edge, far] : edges) {
            const auto [a, b] = edge;
            if (!isRounded(a) && !isRounded(b)) continue;
            _middles[edge] = means.size();
            // The lesser count of both ends, so the rounding does not spread: 2 and 0 give 0, and
            // that middle is not rounded in the next round.
            _roundsLeft.push_back(std::min(_roundsLeft[a], _roundsLeft[b]));
            // A rim's middle depends on its ends alone, while an inner one also leans on both far
            // corners. The weights add up to 1.
            means.push_back(far.size() == 1 ? Mean{{a, 0.5}, {b, 0.5}}
                                            : Mean{{a, 0.375}, {b, 0.375}, {far[0], 0.125}, {far[1], 0.125}});
        }
        // Emptied first, as the pieces are appended to the same list. The counts go down after the
        // cutting, which still asks which corners are rounded.
        for (const Triangle& triangle : std::exchange(_triangles, {})) addPiecesOf(triangle);
        for (int& left : _roundsLeft) --left;
        return means;
    }

private:
    bool isRounded(int vertex) const { return _roundsLeft[vertex] > 0; }

    /// A rounded vertex moves towards its neighbours; on a rim only towards those along it.
    std::vector<Mean> easedVertices(const std::map<Edge, std::vector<int>>& edges) const {
        std::vector<std::vector<int>> around(_roundsLeft.size());
        std::vector<std::vector<int>> alongRim(_roundsLeft.size());
        for (const auto& [edge, far] : edges) {
            auto& neighbours = far.size() == 1 ? alongRim : around;
            neighbours[edge.first].push_back(edge.second);
            neighbours[edge.second].push_back(edge.first);
        }
        std::vector<Mean> means;
        for (int vertex = 0; vertex < std::ssize(_roundsLeft); ++vertex) {
            const bool isSharp = std::ranges::count(kSharpCorners, std::min(vertex, mirror(vertex))) > 0;
            if (!isRounded(vertex) || isSharp) {
                // An unmoved vertex needs its mean too, or the numbers after it would shift.
                means.push_back({{vertex, 1}});
                continue;
            }
            const bool onRim = !alongRim[vertex].empty();
            const std::vector<int>& neighbours = (onRim ? alongRim : around)[vertex];
            // On a rim with two neighbours the weights are 0.75, 0.125 and 0.125; inside, six
            // neighbours get 0.0625 each beside the vertex's own 0.625.
            const double pull = onRim ? 0.25 : 0.375;
            Mean& mean = means.emplace_back(Mean{{vertex, 1 - pull}});
            for (const int neighbour : neighbours) mean.push_back({neighbour, pull / neighbours.size()});
        }
        return means;
    }

    /// A rounded corner splits both its sides, so a triangle has none, two or all three of them split.
    void addPiecesOf(Triangle triangle) {
        const auto rounded = std::ranges::find_if(triangle, [this](int vertex) { return isRounded(vertex); });
        if (rounded == triangle.end()) return _triangles.push_back(triangle);
        // Turning the corners in a ring puts the rounded one at `a` and keeps the winding. Both
        // sides that meet at `a` are split, so at() finds their middles.
        std::ranges::rotate(triangle, rounded);
        const auto [a, b, c] = triangle;
        const int ab = _middles.at(std::minmax(a, b));
        const int ca = _middles.at(std::minmax(c, a));
        if (const auto split = _middles.find(std::minmax(b, c)); split != _middles.end()) {
            const int bc = split->second;
            _triangles.insert(_triangles.end(), {{ab, bc, ca}, {a, ab, ca}, {ab, b, bc}, {ca, bc, c}});
        } else {
            // The side from b to c stays whole, as it does in a triangle beyond it, so no gap
            // opens between the two.
            _triangles.insert(_triangles.end(), {{a, ab, ca}, {ab, b, c}, {ab, c, ca}});
        }
    }

    std::vector<Triangle> _triangles;
    std::vector<int> _roundsLeft;
    std::map<Edge, int> _middles;
};

}  // namespace

RoundedSkin::RoundedSkin() {
    Subdivision subdivision;
    for (int round = 0; round < kRounds; ++round) _rounds.push_back(subdivision.refine());

    const auto edges = edgesOf(subdivision.triangles());
    for (const Triangle& triangle : subdivision.triangles()) {
        for (int corner = 0; corner < 3; ++corner) {
            const Edge side = std::minmax(triangle[corner], triangle[(corner + 1) % 3]);
            // Noted before the corner is added, so it is the place where the side begins. An entry
            // of 7 means the side from place 7 to 8, an entry of 8 the one from 8 back to 6.
            if (edges.at(side).size() == 1 && !kBackground.contains(side.first)) _rims.push_back(_indices.size());
            _indices.push_back(triangle[corner]);
        }
    }
}

std::vector<double> RoundedSkin::refined(std::vector<double> pairs) const {
    for (const std::vector<Mean>& means : _rounds) {
        // The sums must start from zero at the new size while the old values stay readable.
        const std::vector<double> coarse = std::exchange(pairs, std::vector<double>(2 * means.size()));
        for (size_t i = 0; i < means.size(); ++i) {
            for (const auto& [vertex, weight] : means[i]) {
                pairs[2 * i] += weight * coarse[2 * vertex];
                pairs[2 * i + 1] += weight * coarse[2 * vertex + 1];
            }
        }
    }
    return pairs;
}

}  // namespace vizlume
