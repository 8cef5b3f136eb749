/*
 * Lists the face deformations and the target files each is made of. Most categories follow from
 * two tables of target names, to which a prefix is added; the rest are written out in
 * listCategories(). The whole list is built once and then shared, and morphTargetAsset() turns any
 * target name in it into a path.
 */
#include "motion/MorphCategories.h"

namespace vizlume {
namespace {

// These categories are a prefix and the name of their one target.
// clang-format off
constexpr std::string_view kSimulationTargets[] = {
    "AgingOld", "AgingYoung", "GenderFemale", "GenderMale",
    "EyesHeightOuterDown", "EyesHeightOuterUp", "EyesSizeDown", "EyesSizeUp", "EyesWidthDown", "EyesWidthUp",
    "EyesHeightDown", "EyesHeightUp", "EyesAsian",
    "MouthSmile", "MouthSizeUp", "MouthSizeDown", "MouthWidthUp", "MouthWidthDown", "MouthHeightUp", "MouthHeightDown",
    "NoseTipHeightUp", "NoseTipHeightDown", "NoseWidthUp", "NoseWidthDown", "NoseBridgeThicknessUp",
    "NoseBridgeThicknessDown", "NoseFleshFullUp", "NoseFleshFullDown", "NoseRidgeWidthUp", "NoseRidgeWidthDown",
    "NoseSizeUp", "NoseSizeDown", "NoseHeightUp", "NoseHeightDown",
    "FaceFull", "FaceRound", "FaceSquare",
    "BrowUp", "BrowDown", "BrowInnerUp", "BrowInnerDown", "BrowOuterUp", "BrowOuterDown", "BrowArchUp", "BrowArchDown",
    "BrowWidthUp", "BrowWidthDown", "BrowSqueeze",
};
// MouthI is not in this row of vowels because its category borrows the target MouthSmileOpen, and
// so is written out below.
constexpr std::string_view kExpressionTargets[] = {
    "Joy", "Joy2", "Angry", "Angry2", "Crying", "Crying2", "Disgust", "Disgust2", "Drowsiness", "Drowsiness2",
    "Fear", "Fear2", "Laugh", "Pain", "Pain2", "Surprise", "Surprise2",
    "MouthA", "MouthU", "MouthE", "MouthO",
};
// clang-format on

std::vector<MorphCategory> listCategories() {
    // Written out because the category's name does not yield its target, or because there are
    // several. As targets are averaged, each of the two files of ExpressionsKiss counts for half.
    std::vector<MorphCategory> categories = {
        {"SimulationRaceAfrican", {"EthnicAfrican2"}},
        {"SimulationRaceAsian", {"EthnicAsian2"}},
        {"SimulationRaceCaucasian", {"EthnicCaucasian2"}},
        {"SimulationFaceLongUp", {"FaceLong"}},
        {"SimulationFaceLongDown", {"FaceShort"}},
        {"ExpressionsKiss", {"LipsPucker2", "Blink"}},
        {"ExpressionsSadness", {"BrowSadness", "MouthFrown"}},
        {"ExpressionsScream", {"BrowSadness", "MouthYell"}},
        {"ExpressionsSmile", {"EyeSmile", "MouthSmile"}},
        {"ExpressionsSmileOpen", {"EyeSmile", "MouthSmileOpen"}},
        {"ExpressionsShy", {"EyeSquint", "BrowInnerUp", "MouthE"}},
        {"ExpressionsYes", {"EyeSmile", "MouthSmile"}},
        {"ExpressionsNo", {"Disgust"}},
        {"ExpressionsMouthI", {"MouthSmileOpen"}},
    };
    // "Simulation" and "AgingOld" become the category "SimulationAgingOld" with the single target
    // "AgingOld". A name in the tables must therefore also be the name of a target file.
    const auto add = [&](const std::string& prefix, const auto& targets) {
        for (const std::string_view target : targets) {
            categories.push_back({prefix + std::string(target), {std::string(target)}});
        }
    };
    add("Simulation", kSimulationTargets);
    add("Expressions", kExpressionTargets);
    return categories;
}

}  // namespace

// The first call builds the list, and the language makes that initialisation safe across threads.
// The reference stays valid until the program ends.
const std::vector<MorphCategory>& morphCategories() {
    static const std::vector<MorphCategory> kCategories = listCategories();
    return kCategories;
}

// Simulation targets take the same file prefix as expressions: "AgingOld" gives
// "morphs/_expressionsAgingOld.obj".
std::string morphTargetAsset(std::string_view target) {
    return "morphs/_expressions" + std::string(target) + ".obj";
}

}  // namespace vizlume
