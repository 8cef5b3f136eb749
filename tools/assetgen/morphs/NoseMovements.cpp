/*
 * Describes the movements of the nose as formulas that turn a spot into a shift. Each formula
 * multiplies falloffs measured from a few landmarks of the neutral face, so that the shift fades
 * out smoothly around them. The table at the end pairs the formulas with the names that recipes
 * use.
 */
#include "geometry/FaceVertices.h"
#include "tools/assetgen/Falloff.h"
#include "tools/assetgen/morphs/Movements.h"

namespace vizlume {
namespace {

/// 1 over the tip and the wings, 0 at the bridge, on the cheeks and at the upper lip.
double noseZone(const NeutralFace& face, const Spot& spot) {
    const double wing = face[kNoseWingRow.first].out;
    // The zone widens downwards like the nose itself: with a wing at 0.1, from 0.04 at the bridge
    // to 0.1 at the tip.
    const double halfWidth = wing * (0.4 + 0.6 * linearRamp(spot.down, 0, face[kNoseTip].down));
    return ramp(spot.out, halfWidth + 0.17, halfWidth - 0.02) * ramp(spot.down, 0, face[kNoseTip].down) *
           linearRamp(spot.down, face[kUpperLipTop].down - 0.01, face[kNoseBase].down);
}

/// Pushes the two flanks of the nose apart: 0 on the centre line, 1 at `flank`, dying away beyond it.
double flanks(const Spot& spot, double flank) {
    // The factor exp(0.5) cancels what the bell has lost at `flank`. At twice that distance 2 *
    // exp(-1.5), about 0.45, is left.
    return spot.out / flank * std::exp(0.5) * bell(spot.out, flank * std::sqrt(2.0));
}

Shift noseRaise(const NeutralFace& face, const Spot& spot) {
    return {.down = -noseZone(face, spot)};
}

Shift noseGrow(const NeutralFace& face, const Spot& spot) {
    const double zone = noseZone(face, spot);
    const double centre = 0.7 * face[kNoseTip].down;
    return {spot.out * zone, (spot.down - centre) * zone, 0.1 * zone};
}

Shift noseWingsPart(const NeutralFace& face, const Spot& spot) {
    const Spot wing = face[kNoseWingRow.first];
    const double across = linearRamp(spot.out, 0, wing.out) * ramp(spot.out, wing.out + 0.2, wing.out - 0.02);
    return {.out = across * bell(spot.down - wing.down, 0.13, 0.1)};
}

Shift noseWingsRaise(const NeutralFace& face, const Spot& spot) {
    return {.down = -face.near(spot, kNoseWingRow.first, 0.11, 0.2, 0.1)};
}

Shift noseTipRaise(const NeutralFace& face, const Spot& spot) {
    // The ramp holds everything from the bridge upwards still, where the bell alone would leave a
    // remainder.
    return {.down = -face.near(spot, kNoseTip, 0.09, 0.12, 0.115) * ramp(spot.down, 0, 0.1)};
}

Shift noseTipGrow(const NeutralFace& face, const Spot& spot) {
    const double tip = face.near(spot, kNoseTip, 0.12, 0.1, 0.11);
    return {spot.out * tip, (spot.down - face[kNoseTip].down) * tip * ramp(spot.down, 0, 0.1), 0.05 * tip};
}

Shift noseBridgeWiden(const NeutralFace& face, const Spot& spot) {
    return {.out = flanks(spot, 0.06) * bell(spot.down - 0.55 * face[kNoseTip].down, 0.11)};
}

// The ridge also sinks back, most on the centre line, where flanks() gives no movement at all.
Shift noseRootWiden(const NeutralFace&, const Spot& spot) {
    const double root = bell(spot.down - 0.02, 0.09, 0.11);
    return {.out = flanks(spot, 0.07) * root, .forward = -root * bell(spot.out, 0.08)};
}

constexpr Movement kMovements[] = {
    {"noseRaise", noseRaise},
    {"noseGrow", noseGrow},
    {"noseWingsPart", noseWingsPart},
    {"noseWingsRaise", noseWingsRaise},
    {"noseTipRaise", noseTipRaise},
    {"noseTipGrow", noseTipGrow},
    {"noseBridgeWiden", noseBridgeWiden},
    {"noseRootWiden", noseRootWiden},
};

}  // namespace

std::span<const Movement> noseMovements() {
    return kMovements;
}

}  // namespace vizlume
