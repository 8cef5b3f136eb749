#pragma once

#include <functional>

#include "tools/assetgen/Dice.h"
#include "tools/assetgen/portraits/Person.h"

namespace vizlume {

/// One hair of the scalp, from root to tip.
struct Strand {
    struct Knot {
        Vec place;
        Colour colour;
        double weight;  ///< The share of a pixel that the hair hides here.
    };

    std::vector<Knot> knots;
    double tilt;  ///< Added to the z of its direction, so that neighbours catch the light at different places.
};

/// Grows a tress lock by lock, the lowest first, and hands each hair to `take`.
void growTress(const Hairstyle& style, const Tress& tress, Dice& dice, const std::function<void(const Strand&)>& take);

}  // namespace vizlume
