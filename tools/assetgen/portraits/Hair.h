#pragma once

#include "tools/assetgen/portraits/Strands.h"
#include "tools/assetgen/portraits/Studio.h"

namespace vizlume {

/// A layer of scalp hair, drawn strand by strand and lit afterwards.
class Hair {
public:
    Hair(const Hairstyle& style, const std::vector<Tress>& tresses);

    /// Raises `skyline` where the hair is thick enough to cast a shadow.
    void addTo(Plane<float>& skyline) const;
    Plane<double> cover() const;
    void photograph(const Studio& studio, Plane<Colour>& picture) const;

private:
    /// The blend of the strands over a pixel; every member is multiplied by `cover`.
    struct Fibres {
        Vec tangent;
        Colour colour;
        double z = 0, cover = 0;
    };

    void draw(const Strand& strand);
    /// The cover (as x) and the z times the cover, both blurred.
    Plane<Vec> blurredMass(double mm) const;

    Plane<Fibres> _fibres;
};

}  // namespace vizlume
