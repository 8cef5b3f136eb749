#pragma once

#include <array>
#include <span>

#include "tools/assetgen/cosmetics/Strokes.h"

namespace vizlume {

/// The edges of an eye's lids in face units, each from the outer corner to the inner.
struct Lids {
    Curve upper;
    Curve lower;
};

/// The lashes of one lid. They grow in clusters whose hairs lean together at the tips.
struct LashRow {
    int clusters;
    int hairsPerCluster;
    std::array<double, 3> lengths;  ///< at the outer corner, in the middle and at the inner corner
    double hairWidth;
    double gather;     ///< 0 leaves the hairs of a cluster parallel, 1 joins their tips
    double sweep;      ///< degrees by which all lean outward
    double alternate;  ///< the length of every second cluster, as a share
    double rootWidth;  ///< of the dark line that the roots make
};

struct LashStyle {
    const char* name;
    LashRow upper;
    LashRow lower;
};

std::span<const LashStyle> lashStyles();

enum class Lid { Upper, Lower };

/// The lashes of one lid in black over kEyeRegion.
QImage paintLashes(const Lids& lids, Lid lid, const LashStyle& style);

/// The band that takes eye shadow over kEyeRegion: black at the lid, fading away from it.
QImage paintShadowBand(const Lids& lids, Lid lid);

}  // namespace vizlume
