#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/assetgen/morphs/Movements.h"

namespace vizlume {

/// The deformations that assets/morphs/targets.txt composes; its head explains the notation. A mistake in it throws.
class Recipes {
public:
    Recipes(const NeutralFace& face, std::string_view text);

    /// x, y, z per vertex of the neutral face under the named recipe.
    std::vector<double> target(std::string_view name) const;

private:
    struct Deformation {
        std::vector<Shift> shifts;  ///< For each vertex of the face, as the user sees it.
        double weight = 1;
    };

    void define(const std::string& recipe);
    void addTerm(const std::string& term, std::vector<Shift>& shifts) const;
    const Deformation& find(std::string_view name) const;

    const NeutralFace& _face;
    std::map<std::string, Deformation, std::less<>> _deformations;
};

}  // namespace vizlume
