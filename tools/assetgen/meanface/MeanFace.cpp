/*
 * Reads the face description line by line, placing each vertex together with its mirror image and
 * collecting depth posts for the sheets. The constructor then checks that the landmarks and
 * transfer targets have places, and derives the remaining vertices from them. Lines are
 * order-dependent, since a row can only lie between vertices placed earlier.
 */
#include "tools/assetgen/meanface/MeanFace.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

#include "geometry/FaceMask.h"
#include "geometry/FaceVertices.h"
#include "geometry/MeshRecipe.h"
#include "platform/Strings.h"

namespace vizlume {
namespace {

template <class Value>
Value next(std::istringstream& words) {
    Value value{};
    if (!(words >> value)) throw std::runtime_error("cannot read \"" + words.str() + '"');
    return value;
}

Point nextPoint(std::istringstream& words) {
    // The text gives the distance from the centre line, and the vertex it names goes to the
    // negative side: 0.3 becomes x = -0.3, and its mirror vertex gets 0.3.
    const double fromCentre = next<double>(words);
    return {-fromCentre, next<double>(words)};
}

void addBothSides(std::vector<Sheet::Post>& posts, Point point, double z) {
    posts.push_back({point, z});
    // A point on the centre line is its own mirror image, and a second post there would repeat the
    // same sample in the spline fit.
    if (point.x != 0) posts.push_back({{-point.x, point.y}, z});
}

}  // namespace

// NAN marks a vertex without a place, which is what placed() tests for.
MeanFace::MeanFace(const AssetFolders& folders) : _points(kVertexCount, {NAN, NAN}) {
    const std::string source = folders.read("head/face.txt");
    for (const std::string_view line : splitLines(source)) {
        if (!line.empty() && !line.starts_with('#')) readLine(std::string(line));
    }
    for (int i = 0; i < kLandmarkCount; ++i) _record.points[i] = placed(kLandmarkVertices[i]);
    // Called only for its exception, so that a missing target stops the run before NAN spreads
    // into the derived points.
    for (const Transfer& transfer : meshTransfers()) placed(transfer.target);

    // The lifted copy feeds the mesh points only; _record keeps the landmarks as read.
    const LandmarkRecord served = withLowerLidsLifted(_record);
    for (int i = 0; i < kLandmarkCount; ++i) _points[kLandmarkVertices[i]] = served.points[i];
    dropLowerLids(_points);
    placeMeansAndRings(_points);
    placeBorder(_points, 1, 1);
    for (const int vertex : kBorderVertices) {
        // Brings the border from face-mask coordinates into those of the other points: nose bridge
        // at the origin, face width as the unit.
        _points[vertex] = (_points[vertex] - Point{kFaceMaskNoseBridgeU, kFaceMaskNoseBridgeV}) / kFaceMaskFaceWidth;
    }
}

Sheet MeanFace::smoothSurface() const {
    constexpr double kStiffness = 0.08;
    std::vector<Sheet::Post> posts = _depths;
    posts.insert(posts.end(), _depthsBeyond.begin(), _depthsBeyond.end());
    return {posts, kStiffness};
}

void MeanFace::readLine(const std::string& line) {
    std::istringstream words(line);
    if (line.starts_with("beyond")) {
        next<std::string>(words);
        const Point point = nextPoint(words);
        addBothSides(_depthsBeyond, point, next<double>(words));
    } else if (line.find("from") != line.npos) {
        readRow(words);
    } else {
        const int vertex = next<int>(words);
        place(vertex, nextPoint(words));
        // The depth is optional; without it the vertex gets a place but no post.
        if (double z = 0; words >> z) addBothSides(_depths, placed(vertex), z);
    }
}

void MeanFace::readRow(std::istringstream& words) {
    const int first = next<int>(words);
    // Reading "12-14" stops at the dash, which get() then consumes; after a lone number it takes
    // the space instead.
    const VertexRun row{first, words.get() == '-' ? next<int>(words) : first};
    next<std::string>(words);  // from
    const Point start = placed(next<int>(words));
    next<std::string>(words);  // to
    const Point end = placed(next<int>(words));

    std::string at;
    words >> at;
    for (int i = 0; i < row.size(); ++i) {
        // Without listed shares the row is spaced evenly between its ends, which it leaves out:
        // three vertices land at 0.25, 0.5 and 0.75.
        const double share = at.empty() ? (i + 1.0) / (row.size() + 1) : next<double>(words);
        place(row[i], start + (end - start) * share);
    }
}

void MeanFace::place(int vertex, Point point) {
    // The mirror is written first, so a vertex that is its own mirror keeps the point as given.
    _points.at(mirror(vertex)) = {-point.x, point.y};
    _points.at(vertex) = point;
}

Point MeanFace::placed(int vertex) const {
    if (std::isnan(_points.at(vertex).x)) throw std::runtime_error("no place for vertex " + std::to_string(vertex));
    return _points[vertex];
}

}  // namespace vizlume
