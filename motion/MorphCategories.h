#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vizlume {

/// One deformation of the face. Its target is the mean of the named target files, vertex by vertex.
struct MorphCategory {
    std::string name;                  ///< "SimulationNoseWidthUp", "ExpressionsJoy", ...
    std::vector<std::string> targets;  ///< One to three names for morphTargetAsset().
};

/// A whole face to move towards, instead of a deformation to add.
struct IdealFace {
    std::string_view category;
    std::string_view asset;
};

inline constexpr std::array<IdealFace, 2> kIdealFaces = {{
    {"SimulationGoldenRatioFemale", "morphs/goldenRationFemale2.txt"},
    {"SimulationGoldenRatioMale", "morphs/goldenRationMale2.txt"},
}};

/// The head that every target deforms.
inline constexpr std::string_view kNeutralHeadAsset = "morphs/original_.obj";

/// Every category that MorphVertices::calcDiff knows.
const std::vector<MorphCategory>& morphCategories();

/// The asset that holds the target of that name.
std::string morphTargetAsset(std::string_view target);

}  // namespace vizlume
