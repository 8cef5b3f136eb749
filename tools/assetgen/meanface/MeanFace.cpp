#include "tools/assetgen/meanface/MeanFace.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

#include "geometry/FaceMask.h"
#include "geometry/FaceVertices.h"
#include "geometry/MeshRecipe.h"
#include "platform/Strings.h"

namespace vizlume {

MeanFace::MeanFace(const AssetFolders& folders) : _points(kVertexCount, {NAN, NAN}) {
    const std::string source = folders.read("head/face.txt");
    for (const std::string_view line : splitLines(source)) {
        if (!line.empty() && !line.starts_with('#')) readLine(std::string(line));
    }
    for (int i = 0; i < kLandmarkCount; ++i) _record.points[i] = placed(kLandmarkVertices[i]);
    for (const Transfer& transfer : meshTransfers()) placed(transfer.target);

    dropLowerLids(_points);
    placeMeansAndRings(_points);
    placeBorder(_points, 1, 1);
    for (const int vertex : kBorderVertices) {
        _points[vertex] = (_points[vertex] - Point{kFaceMaskNoseBridgeU, kFaceMaskNoseBridgeV}) / kFaceMaskFaceWidth;
    }
}

LandmarkRecord MeanFace::record(Point noseBridge, double width) const {
    LandmarkRecord result = _record;
    for (Point& point : result.points) point = noseBridge + point * width;
    return result;
}

void MeanFace::readLine(const std::string& line) {
    std::istringstream words(line);
    const auto expect = [&](auto& value) {
        if (!(words >> value)) throw std::runtime_error("cannot read \"" + line + '"');
    };
    int first = 0;
    expect(first);

    if (line.find("from") == line.npos) {
        Point point;
        expect(point.x);
        expect(point.y);
        place(first, {-point.x, point.y});
        if (double z = 0; words >> z) {
            _depths.push_back({placed(first), z});
            if (mirror(first) != first) _depths.push_back({placed(mirror(first)), z});
        }
        return;
    }

    int last = first;
    if (words.get() == '-') expect(last);
    std::string keyword;
    std::array<int, 2> ends{};
    for (int& end : ends) {
        expect(keyword);
        expect(end);
    }
    const bool hasShares = static_cast<bool>(words >> keyword);
    for (const int vertex : VertexRun{first, last}) {
        double share = (vertex - first + 1.0) / (last - first + 2);
        if (hasShares) expect(share);
        place(vertex, placed(ends[0]) * (1 - share) + placed(ends[1]) * share);
    }
}

void MeanFace::place(int vertex, Point point) {
    _points.at(mirror(vertex)) = {-point.x, point.y};
    _points.at(vertex) = point;
}

Point MeanFace::placed(int vertex) const {
    if (std::isnan(_points.at(vertex).x)) throw std::runtime_error("no place for vertex " + std::to_string(vertex));
    return _points[vertex];
}

}  // namespace vizlume
