#pragma once

#include "tools/assetgen/portraits/Person.h"
#include "tools/assetgen/portraits/Studio.h"

namespace vizlume::portrait {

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

    struct Knot {
        Vec place;
        Colour colour;
        double weight;
    };

    void drawLock(const Hairstyle& style, const Tress& tress, double layer, Dice& dice);
    void drawStrand(const std::vector<Knot>& strand, double tilt);
    /// The cover (as x) and the z times the cover, both blurred.
    Plane<Vec> blurredMass(double mm) const;

    Plane<Fibres> _fibres;
};

}  // namespace vizlume::portrait
