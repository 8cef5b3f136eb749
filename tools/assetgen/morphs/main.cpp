// Writes the neutral head, the morph targets and the ideal faces, and checks them as the app will read them.

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include "geometry/FaceVertices.h"
#include "geometry/VertexIndexMap.h"
#include "motion/MorphCategories.h"
#include "motion/MorphFiles.h"
#include "platform/Numbers.h"
#include "tools/assetgen/Generator.h"
#include "tools/assetgen/morphs/Recipes.h"

namespace vizlume {
namespace {

/// A few hundredths of a pixel on a large face. Longer numbers would only slow the start.
constexpr double kStepsPerUnit = 1e5;

/// One line for each vertex and nothing else, so that all files have the same layout, which means of targets need.
std::string vertexLines(const std::vector<double>& vertices) {
    std::string text;
    for (std::size_t at = 0; at < vertices.size(); ++at) {
        if (at % 3 == 0) text += at == 0 ? "v" : "\nv";
        text += ',' + formatReal(std::round(vertices[at] * MeanFace::kHeadUnit * kStepsPerUnit) / kStepsPerUnit);
    }
    return text;
}

void require(bool holds, std::string_view asset, const std::string& fault) {
    if (!holds) throw std::runtime_error(std::string(asset) + ' ' + fault);
}

void writeChecked(const AssetFolders& folders, std::string_view asset, const std::vector<double>& vertices) {
    const std::string text = vertexLines(vertices);
    const std::vector<double> read = parseVertexLines(text);
    require(read.size() == 3 * kVertexCount, asset, "does not describe every vertex");
    require(std::ranges::all_of(read, [](double value) { return std::isfinite(value); }), asset, "is not finite");
    require(read == parseIdealFace(text), asset, "has lines that are no vertices");
    require(pointOf(read, kJawStart).x < pointOf(read, mirror(kJawStart)).x, asset, "has no face length");
    require(pointOf(read, kNoseBridge).y < pointOf(read, kChin).y, asset, "is upside down");
    folders.write(std::string(asset), text);
}

void checkIndexMap() {
    const std::vector<int> map = loadVertexIndexMap();
    require(map.size() == kVertexCount, "the index map", "does not have one line for each vertex");
    for (const int vertex : kAllVertices) {
        const bool mayRest = std::ranges::count(kBorderVertices, vertex) > 0 || kIrisGrid.contains(vertex) ||
                             kIrisGrid.contains(mirror(vertex));
        require(mayRest || map[vertex] >= 0, "the index map", "keeps vertex " + std::to_string(vertex) + " still");
    }
}

void generate(const AssetFolders& folders) {
    checkIndexMap();
    const NeutralFace face(MeanFace{folders});
    const Recipes recipes(face, folders.read("morphs/targets.txt"));
    writeChecked(folders, kNeutralHeadAsset, face.vertices());
    for (const IdealFace& ideal : kIdealFaces) writeChecked(folders, ideal.asset, recipes.target(ideal.category));

    std::set<std::string> targets;
    for (const MorphCategory& category : morphCategories()) {
        targets.insert(category.targets.begin(), category.targets.end());
    }
    for (const std::string& target : targets) writeChecked(folders, morphTargetAsset(target), recipes.target(target));
}

}  // namespace
}  // namespace vizlume

int main(int argc, char** argv) {
    return vizlume::runGenerator(argc, argv, vizlume::generate);
}
