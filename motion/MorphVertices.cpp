/*
 * Turns morph targets and ideal faces into offsets per vertex for a face mesh. calcDiff() poses
 * the target and the neutral head by the same angles, subtracts one from the other, scales x and y
 * to the photo and keeps the result in the object. getIdealDiffVertices() measures against the
 * caller's own mesh and returns its offsets without storing them. Both leave vertices with a
 * negative index map entry at 0, but refillIrisGrids() runs after that mask and overwrites x and y
 * of the iris vertices.
 */
#include "motion/MorphVertices.h"

#include <algorithm>
#include <cassert>

#include "geometry/FaceVertices.h"
#include "geometry/VertexIndexMap.h"
#include "motion/EyeColumns.h"
#include "motion/MorphCategories.h"
#include "motion/MorphFiles.h"
#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/Numbers.h"

namespace vizlume {
namespace {

/// An ideal face is made a little narrower than the photo's.
constexpr double kIdealFaceScale = 0.98;

double faceLength(std::span<const double> vertices) {
    return (pointOf(vertices, mirror(kJawStart)) - pointOf(vertices, kJawStart)).length();
}

/// Makes x and y of the iris grids follow the lids above and below them.
void refillIrisGrids(std::vector<double>& offsets) {
    for (const Side side : kSides) {
        for (int column = 0; column < kEyeColumnCount; ++column) {
            for (const int axis : {0, 1}) {
                const auto offset = [&](int vertex) -> double& { return offsets[3 * onSide(side, vertex) + axis]; };
                const double upper = offset(kUpperLid[column]);
                const double lower = offset(kLowerLid[column]);
                const VertexRun grid = kIrisColumns[column];
                // For lids at 6 and 0 the first vertex gets 4, the middle 3 and the last 2. In a
                // run of two the middle is also the last, so its mean must be written before the
                // one-third share that replaces it.
                offset(grid[grid.size() / 2]) = (upper + lower) / 2;
                if (grid.size() == 1) continue;
                offset(grid.first) = (2 * upper + lower) / 3;
                offset(grid.last) = (upper + 2 * lower) / 3;
            }
        }
    }
}

bool movesOnlySideways(int vertex) {
    return vertex <= kLowerForehead || kForehead.contains(vertex) || kForehead.contains(mirror(vertex));
}

}  // namespace

MorphVertices::MorphVertices()
    : MorphVertices(loadVertexIndexMap(), [](const std::string& name) { return readAsset(name); }) {}

// _neutral is parsed through _read, so _read must stay declared before it in the class: members
// are initialised in the order of their declaration.
MorphVertices::MorphVertices(std::vector<int> indexMap, AssetReader read)
    : _poserIndexMappings(std::move(indexMap)),
      _read(std::move(read)),
      _neutral(parseVertexLines(_read(std::string(kNeutralHeadAsset)))) {
    assert(_poserIndexMappings.size() == kVertexCount && _neutral.size() == 3 * kVertexCount);
}

// With the default face length of 0 the scale is 0, so x and y vanish while z and the angle data
// remain.
void MorphVertices::calcDiff(std::string_view cat, HeadAngles angles, double detectedFaceLength) {
    const std::vector<double> target = readTarget(cat);
    const std::vector<double> posedNeutral = getRotatedOriginalVertices(_neutral, angles);

    _dVertices = maskedDifference(getRotatedOriginalVertices(target, angles), posedNeutral);
    refillIrisGrids(_dVertices);
    // A head in full profile has next to no face length; its offsets must stay within reach of the face.
    const double scale = detectedFaceLength / std::max(faceLength(posedNeutral), faceLength(_neutral) / 100);
    for (const int vertex : kAllVertices) {
        _dVertices[3 * vertex] *= scale;
        _dVertices[3 * vertex + 1] *= scale;
    }

    _dAngData =
        maskedDifference(getRotatedOriginalDataAngles(target, angles), getRotatedOriginalDataAngles(_neutral, angles));
}

std::vector<double> MorphVertices::getIdealDiffVertices(std::span<const double> verticesOrg, std::string_view cat,
                                                        HeadAngles angles) const {
    const auto face = std::ranges::find(kIdealFaces, cat, &IdealFace::category);
    assert(face != kIdealFaces.end());
    const std::vector<double> ideal = posed(parseIdealFace(_read(std::string(face->asset))), angles);
    const double idealLength = faceLength(ideal);
    // A photo face of length 200 and an ideal one of 100 give 200 / 100 * 0.98 = 1.96. The test
    // keeps an ideal face without length from dividing by zero.
    const double scale = idealLength > 0 ? faceLength(verticesOrg) / idealLength * kIdealFaceScale : 0;
    logDebug("Ideal Scale " + formatReal(scale));

    std::vector<double> offsets(3 * kVertexCount);
    for (const int vertex : kAllVertices) {
        if (_poserIndexMappings[vertex] < 0) continue;
        for (int axis = 0; axis < (movesOnlySideways(vertex) ? 1 : 2); ++axis) {
            const int at = 3 * vertex + axis;
            const int anchor = 3 * kNoseBridge + axis;
            // The vertex lands at the photo's nose bridge plus its scaled ideal distance from the
            // bridge. With the bridge at 300, the vertex at 340, an ideal distance of 30 and a
            // scale of 1.5, the offset is 300 - 340 + 45 = 5. The bridge itself gets 0 and so
            // stays in place.
            offsets[at] = verticesOrg[anchor] - verticesOrg[at] + (ideal[at] - ideal[anchor]) * scale;
        }
    }
    refillIrisGrids(offsets);
    return offsets;
}

std::vector<double> MorphVertices::getRotatedOriginalVertices(std::span<const double> verticesLocal,
                                                              HeadAngles angles) {
    // The pivot comes from the list passed in, so a target and the neutral head are each measured
    // from their own nose bridge.
    return posed(verticesLocal, angles, pointOf(verticesLocal, kNoseBridge).y);
}

std::vector<double> MorphVertices::getRotatedOriginalDataAngles(std::span<const double> angDataLocal,
                                                                HeadAngles angles) {
    return posed(angDataLocal, angles);
}

std::vector<double> MorphVertices::readTarget(std::string_view cat) const {
    const auto category = std::ranges::find(morphCategories(), cat, &MorphCategory::name);
    assert(category != morphCategories().end());
    std::vector<std::string_view> texts;
    // Only views are collected; they hold until the parsing because the reader's texts outlive
    // this object.
    for (const std::string& target : category->targets) texts.push_back(_read(morphTargetAsset(target)));
    return parseMeanTarget(texts);
}

std::vector<double> MorphVertices::maskedDifference(std::vector<double> target,
                                                    const std::vector<double>& neutral) const {
    assert(target.size() == neutral.size());
    for (std::size_t at = 0; at < target.size(); ++at) {
        // Three entries belong to one vertex: entry 7 is y of vertex 2. Only the sign of the map's
        // entry matters here.
        target[at] = _poserIndexMappings[at / 3] < 0 ? 0 : target[at] - neutral[at];
    }
    return target;
}

}  // namespace vizlume
