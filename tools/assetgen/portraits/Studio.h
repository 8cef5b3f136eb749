#pragma once

#include <vector>

#include "tools/assetgen/portraits/Surface.h"

namespace vizlume {

/// The lamps of a portrait studio and the shadows that one sitter casts in them.
class Studio {
public:
    /// One sample of a large soft light.
    struct Lamp {
        Vec toward;
        Vec halfway;  ///< Between `toward` and the camera.
        Colour power;
    };

    /// How light spreads beneath a surface.
    struct Scatter {
        double distance;
        Colour share;
    };

    /// `skyline` is the z of whatever is nearest to the camera; all behind it counts as solid.
    explicit Studio(Plane<float> skyline);

    /// Calls `receive(lamp, share)` for each lamp of which some share reaches a pixel.
    template <class Receive>
    void eachLamp(int x, int y, Receive receive) const {
        for (std::size_t i = 0; i < _lamps.size(); ++i) {
            if (const int share = _reach[i](x, y)) receive(_lamps[i], share / 255.0);
        }
    }

    /// Lights a surface and lays it over `picture`.
    void photograph(const Surface& surface, const Scatter& scatter, Plane<Colour>& picture) const;

private:
    Plane<float> _skyline;
    std::vector<Lamp> _lamps;
    std::vector<Plane<std::uint8_t>> _reach;
};

}  // namespace vizlume
