#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "motion/MorphVertices.h"
#include "stage/FaceModel.h"

namespace vizlume {

/// The offsets of every morph category, fitted to one model.
///
/// A morph has three angle offsets for each vertex and a pose two angles. They are paired by their place in the list,
/// not by vertex; being in the head's unit, they move a surface angle by hundredths of a degree at most.
using MorphSet = std::map<std::string, FacePose, std::less<>>;

MorphSet fitMorphs(MorphVertices& engine, const FaceModel& model);

/// The category must be in the set.
const FacePose& morphOf(const MorphSet& morphs, std::string_view category);

}  // namespace vizlume
