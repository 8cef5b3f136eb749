/*
 * Describes how far each spot of the face shifts when its outline is reshaped. Each movement
 * multiplies falloffs across and down the face, measured from landmarks of the neutral face, so it
 * follows that face's proportions. The table pairs the movements with their names for
 * contourMovements().
 */
#include "geometry/FaceVertices.h"
#include "tools/assetgen/Falloff.h"
#include "tools/assetgen/morphs/Movements.h"

namespace vizlume {
namespace {

// Landmarks of the outline.
constexpr int kCheekbone = 273;
constexpr int kMidCheek = 321;
constexpr int kJawAngle = 357;
constexpr int kJowl = 369;
constexpr int kChinSide = 381;

/// Widens the outline around the height of `vertex`, and leaves the features in the middle of the face alone.
Shift widenAt(const NeutralFace& face, const Spot& spot, int vertex, double above, double below) {
    const Spot outline = face[vertex];
    // With the outline at 0.5, a spot at 0.175 stays put and one at 0.3375 gets half the shift.
    const double sideways = linearRamp(spot.out, 0.35 * outline.out, outline.out);
    return {.out = sideways * bell(spot.down - outline.down, above, below)};
}

Shift cheekbonesWiden(const NeutralFace& face, const Spot& spot) {
    return widenAt(face, spot, kCheekbone, 0.17, 0.22);
}

Shift cheeksWiden(const NeutralFace& face, const Spot& spot) {
    return widenAt(face, spot, kMidCheek, 0.28, 0.32);
}

Shift jawWiden(const NeutralFace& face, const Spot& spot) {
    const double width = widenAt(face, spot, kJawAngle, 0.2, 0.22).out;
    return {width, 0.45 * width};
}

Shift chinWiden(const NeutralFace& face, const Spot& spot) {
    // The ramp holds the centre line still, where an outward shift would pull the two halves of
    // the chin apart.
    const double width = linearRamp(spot.out, 0, face[kChinSide].out) * face.near(spot, kChinSide, 0.2, 0.13, 0.2);
    return {width, 0.3 * width};
}

Shift chinLengthen(const NeutralFace& face, const Spot& spot) {
    // Starts slightly above the lower lip's bottom edge and reaches its full value at the chin;
    // the bell weakens it towards the sides.
    return {.down = linearRamp(spot.down, face[kLowerLipBottom].down - 0.02, face[kChin].down) * bell(spot.out, 0.45)};
}

Shift faceLengthen(const NeutralFace& face, const Spot& spot) {
    return {.down = linearRamp(spot.down, face[kEyeCentre].down + 0.06, face[kChin].down)};
}

Shift foreheadRaise(const NeutralFace& face, const Spot& spot) {
    // Negative because down is positive: the skin rises more the closer it lies to the crown.
    return {.down = -linearRamp(spot.down, face[kBrowRow.last].down - 0.05, face[kCrown].down)};
}

Shift jowlsSag(const NeutralFace& face, const Spot& spot) {
    const double jowl = face.near(spot, kJowl, 0.15, 0.26, 0.2) * linearRamp(spot.out, 0, 0.15);
    // The jowl mostly sinks, moving outwards by 0.35 of its drop.
    return {0.35 * jowl, jowl};
}

constexpr Movement kMovements[] = {
    {"cheekbonesWiden", cheekbonesWiden},
    {"cheeksWiden", cheeksWiden},
    {"jawWiden", jawWiden},
    {"chinWiden", chinWiden},
    {"chinLengthen", chinLengthen},
    {"faceLengthen", faceLengthen},
    {"foreheadRaise", foreheadRaise},
    {"jowlsSag", jowlsSag},
};

}  // namespace

std::span<const Movement> contourMovements() {
    // The table has static storage, so the span stays valid after the call.
    return kMovements;
}

}  // namespace vizlume
