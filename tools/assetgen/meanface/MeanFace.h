#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "geometry/LandmarkRecord.h"
#include "tools/assetgen/Generator.h"
#include "tools/assetgen/meanface/Sheet.h"

namespace vizlume {

/// The face of assets/head/face.txt, seen from the front. The nose bridge is the origin, y grows downwards, and the
/// unit is the distance between the ends of the jaw line.
class MeanFace {
public:
    /// The width of the face in the unit of the reference head and the morph targets.
    static constexpr double kHeadUnit = 0.15;

    explicit MeanFace(const AssetFolders& folders);

    /// Every vertex where the face mesh builder puts it on this face; the border is that of the face-mask square.
    const std::vector<Point>& points() const { return _points; }

    /// The face's landmarks, of which the lower lids are not yet dropped.
    const LandmarkRecord& record() const { return _record; }

    /// The depth of the face, towards the viewer.
    Sheet surface() const { return {_depths, 0}; }

    /// What the normals are taken from. A head turn slides each vertex by its normal, so normals that followed every
    /// crease would tear the face: this sheet keeps only the large forms.
    Sheet smoothSurface() const;

private:
    void readLine(const std::string& line);
    void readRow(std::istringstream& words);
    void place(int vertex, Point point);
    Point placed(int vertex) const;

    std::vector<Point> _points;
    std::vector<Sheet::Post> _depths;
    std::vector<Sheet::Post> _depthsBeyond;
    LandmarkRecord _record;
};

}  // namespace vizlume
