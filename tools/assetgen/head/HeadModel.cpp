#include "tools/assetgen/head/HeadModel.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "geometry/FaceTriangles.h"
#include "geometry/FaceVertices.h"
#include "geometry/MeshRecipe.h"
#include "geometry/VertexIndexMap.h"
#include "tools/assetgen/Vec.h"

namespace vizlume {
namespace {

/// Twice gives enough vertices for the highest of kLandmarkModelVertices.
constexpr int kSubdivisions = 2;

/// Each ring lies this far behind the one inside it, so that the face stands out of them.
constexpr double kRingSetBack = 0.2;

bool onBorder(int vertex) {
    return std::ranges::count(kBorderVertices, vertex) > 0;
}

/// Runs the builder's transfers backwards, which takes out its lift of the crown and its drop of the lower lids.
std::vector<Point> headPoints(const MeanFace& face) {
    const std::vector<Point>& wanted = face.points();
    std::vector<Point> head = wanted;
    const LandmarkRecord& record = face.record();
    for (int i = 0; i < kLandmarkCount; ++i) head[kLandmarkVertices[i]] = record.points[i];

    for (const auto& [target, from, towards] : meshTransfers()) {
        Point goal = wanted[target];
        if (target == kCrown) goal.y = std::lerp(wanted[kBetweenBrows].y, goal.y, 1 / (1 + OTT));
        head[target] = getVector(head[from], head[towards], wanted[from], wanted[towards], goal);
    }
    placeMeansAndRings(head);
    return head;
}

/// A head turn holds a vertex back the more its normal leans. Sideways the lean is therefore saved for the temples,
/// so that the far eye keeps its width; upwards it is mild, or the hair would be crushed when the head tips back.
Point shapedForTurning(Point slope) {
    return {0.6 * slope.x * slope.length(), 0.2 * slope.y};
}

std::string objLine(std::string line, std::initializer_list<double> values, int decimals) {
    for (const double value : values) line += ' ' + decimalText(value, decimals);
    return line + '\n';
}

}  // namespace

HeadModel::HeadModel(const MeanFace& face) : _surface(face.surface()), _smoothSurface(face.smoothSurface()) {
    const std::vector<Point> head = headPoints(face);
    for (const int vertex : kAllVertices) _vertices.push_back({head[vertex], face.points()[vertex]});
    for (const RingColumn& column : kRingColumns) {
        double setBack = 0;
        for (const int ring : column.rings) {
            setBack += kRingSetBack;
            _vertices[ring].setBack = _vertices[mirror(ring)].setBack = setBack;
        }
    }

    const std::vector<int>& corners = skinAndIrisTriangles();
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        std::array triangle{corners[i], corners[i + 1], corners[i + 2]};
        if (std::ranges::any_of(triangle, onBorder)) continue;
        // Counter-clockwise from the front, as OBJ viewers expect.
        const Point ab = head[triangle[1]] - head[triangle[0]];
        const Point ac = head[triangle[2]] - head[triangle[0]];
        if (ab.x * ac.y > ab.y * ac.x) std::swap(triangle[1], triangle[2]);
        _triangles.push_back(triangle);
    }
    for (int i = 0; i < kSubdivisions; ++i) subdivide();
    assignNumbers();
}

void HeadModel::subdivide() {
    std::map<std::pair<int, int>, int> middles;
    const auto middle = [&](int a, int b) {
        const auto [entry, isNew] = middles.emplace(std::minmax(a, b), _vertices.size());
        if (isNew) {
            const Vertex p = _vertices[a];
            const Vertex q = _vertices[b];
            _vertices.push_back({(p.onHead + q.onHead) / 2, (p.onFace + q.onFace) / 2, (p.setBack + q.setBack) / 2});
        }
        return entry->second;
    };
    for (const auto [a, b, c] : std::exchange(_triangles, {})) {
        const int ab = middle(a, b);
        const int bc = middle(b, c);
        const int ca = middle(c, a);
        _triangles.insert(_triangles.end(), {{a, ab, ca}, {ab, b, bc}, {ca, bc, c}, {ab, bc, ca}});
    }
}

void HeadModel::assignNumbers() {
    _numbers.assign(_vertices.size(), -1);
    for (int i = 0; i < kLandmarkCount; ++i) _numbers[kLandmarkVertices[i]] = kLandmarkModelVertices[i];

    int next = 0;
    for (int vertex = 0; vertex < std::ssize(_vertices); ++vertex) {
        if (_numbers[vertex] >= 0 || onBorder(vertex)) continue;
        while (std::ranges::count(kLandmarkModelVertices, next) > 0) ++next;
        _numbers[vertex] = next++;
    }
}

std::string HeadModel::objText() const {
    std::vector<Vertex> numbered(_vertices.size() - kBorderVertices.size());
    for (std::size_t i = 0; i < _vertices.size(); ++i) {
        if (_numbers[i] >= 0) numbered.at(_numbers[i]) = _vertices[i];
    }

    // The file's y grows upwards, and its reader takes it from 1.
    std::string text;
    for (const Vertex& vertex : numbered) {
        const Point place = vertex.onHead * MeanFace::kHeadUnit;
        const double depth = _surface.height(vertex.onFace) - vertex.setBack;
        text += objLine("v", {place.x, 1 - place.y, depth * MeanFace::kHeadUnit}, 7);
    }
    for (const Vertex& vertex : numbered) {
        const Point slope = shapedForTurning(_smoothSurface.slope(vertex.onFace));
        const Vec normal = normalOf({slope.x, slope.y});
        text += objLine("vn", {normal.x, -normal.y, normal.z}, 4);
    }
    for (const auto& triangle : _triangles) {
        text += 'f';
        for (const int corner : triangle) {
            const std::string number = std::to_string(_numbers[corner] + 1);
            text += ' ' + number + "//" + number;
        }
        text += '\n';
    }
    return text;
}

std::string HeadModel::indexMapText() const {
    std::string text;
    for (const int vertex : kAllVertices) text += std::to_string(_numbers[vertex]) + '\n';
    text.pop_back();  // A last line end would read as one more entry.
    return text;
}

}  // namespace vizlume
