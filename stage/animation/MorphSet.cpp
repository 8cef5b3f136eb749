/*
 * Builds the table of morph offsets for one model and looks categories up in it.
 */
#include "stage/animation/MorphSet.h"

#include <cassert>

#include "motion/MorphCategories.h"

namespace vizlume {

MorphSet fitMorphs(MorphVertices& engine, const FaceModel& model) {
    MorphSet morphs;
    for (const MorphCategory& category : morphCategories()) {
        // The getters below read what this call leaves in the engine, so they must follow it
        // within the same round.
        engine.calcDiff(category.name, model.angles, model.faceLength);
        morphs.emplace(category.name, FacePose{engine.getDiffVertices(), engine.getDiffAngData()});
    }
    for (const IdealFace& ideal : kIdealFaces) {
        // `emplace` keeps an entry that is already there, so a category fitted above would win
        // over an ideal face of the same name.
        morphs.emplace(ideal.category,
                       FacePose{engine.getIdealDiffVertices(model.rest.positions, ideal.category, model.angles)});
    }
    return morphs;
}

const FacePose& morphOf(const MorphSet& morphs, std::string_view category) {
    const auto found = morphs.find(category);
    assert(found != morphs.end());
    return found->second;
}

}  // namespace vizlume
