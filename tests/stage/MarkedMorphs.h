#pragma once

#include <cmath>
#include <map>
#include <string>

#include "motion/MorphCategories.h"
#include "stage/animation/MorphSet.h"

namespace vizlume {

/// Morphs that each move one number of their own by 1, so that a sum tells what it was made of.
inline MorphSet markedMorphs() {
    MorphSet morphs;
    for (const MorphCategory& category : morphCategories()) morphs[category.name] = FacePose::zero();
    for (const IdealFace& ideal : kIdealFaces) morphs[std::string(ideal.category)] = FacePose::zero();
    int mark = 0;
    for (auto& [category, morph] : morphs) {
        morph.positions[mark] = morph.angles[mark] = 1;
        ++mark;
    }
    return morphs;
}

using Weights = std::map<std::string, double>;

/// The weights other than 0, to four decimals, in the positions or the angles of a sum of marked morphs.
inline Weights weightsIn(const std::vector<double>& sum, const MorphSet& morphs) {
    Weights weights;
    int mark = 0;
    for (const auto& [category, morph] : morphs) {
        if (const double weight = sum[mark++]; weight != 0) weights[category] = std::round(weight * 1e4) / 1e4;
    }
    return weights;
}

}  // namespace vizlume
