#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "app/common/Gages.h"
#include "stage/animation/MorphSet.h"

namespace vizlume {

/// How one slider of the simulation weights its morphs.
struct MorphSlider {
    struct Part {
        std::string_view category;
        double weight = 1;       ///< of the positions
        double factor = 1;       ///< The slider's value is multiplied by it and cut to an integer first.
        double angleWeight = 0;  ///< of the surface angles
    };

    const Gage* gage;
    int unit;  ///< the value at which the weights hold
    Part positive;
    Part negative;  ///< Without one, a negative value subtracts the positive part.

    const Part& partFor(int value) const { return value < 0 && !negative.category.empty() ? negative : positive; }
};

std::span<const MorphSlider> morphSliders();

/// The sum of the morphs that the sliders ask for. It is worked out again only when one of them has moved, so a blend
/// serves one set of morphs.
class SliderBlend {
public:
    void apply(FacePose& pose, const EditState& sliders, const MorphSet& morphs);

private:
    std::vector<int> _hashMorphNeedPre;  ///< the values of morphSliders() when the sum was made
    FacePose _glossMorphNeed;            ///< the sum
};

}  // namespace vizlume
