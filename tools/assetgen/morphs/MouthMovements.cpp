#include "geometry/FaceVertices.h"
#include "tools/assetgen/Falloff.h"
#include "tools/assetgen/morphs/Movements.h"

namespace vizlume {
namespace {

// The two lips' edges of the mouth opening, from the centre line to the corner. They lie on each other, or even
// crossed, so only its number tells which lip such a vertex belongs to.
constexpr int kUpperEdge[] = {125, 336, 335, 334, 333};
constexpr int kLowerEdge[] = {126, 339, 338, 337, 333};
constexpr int kUpperOutline[] = {124, 332, 331, 330, 329, 328, 327};
constexpr int kLowerOutline[] = {127, 344, 343, 342, 341, 340, 327};

bool contains(std::span<const int> row, int vertex) {
    return std::ranges::find(row, vertex) != row.end();
}

/// A spot as seen from the line on which the lips meet.
struct MouthPlace {
    double across;   ///< 0 on the centre line, 1 at the corner of the mouth.
    double below;    ///< In face widths; negative above the line.
    bool lower;      ///< Whether it goes with the lower lip.
    double parting;  ///< How freely it leaves the other lip: 1 in the middle, 0 at and beside the corner.

    MouthPlace(const NeutralFace& face, const Spot& spot) : across(spot.out / face[kMouthCorner].out) {
        const bool onEdge = contains(kUpperEdge, spot.vertex) || contains(kLowerEdge, spot.vertex);
        const double line = (face.lineHeight(kUpperEdge, spot.out) + face.lineHeight(kLowerEdge, spot.out)) / 2;
        below = onEdge ? 0 : spot.down - line;
        lower = onEdge ? contains(kLowerEdge, spot.vertex) : below > 0;
        const double halfWidth = face[kInnerMouthCorner].out + 1.1 * std::abs(below);
        const double t = std::min(1.0, spot.out / halfWidth);
        // Round at the opening, and ever softer away from it.
        parting = std::lerp(1 - std::pow(t, 4), ramp(t, 1.1, 0.35), linearRamp(std::abs(below), 0.03, 0.12));
    }
};

/// 1 on the lips, 0 at the base of the nose and at the chin.
double lipZone(const NeutralFace& face, const Spot& spot) {
    const double nose = face[kNoseBase].down - 0.03 - 0.12 * linearRamp(spot.out, 0.1, 0.25);
    return linearRamp(spot.down, nose, face.lineHeight(kUpperOutline, spot.out)) *
           ramp(spot.down, face[kChin].down + 0.04, face.lineHeight(kLowerOutline, spot.out) - 0.02);
}

/// 1 out to the corner of the mouth, little at the outline of the face.
double insideCheeks(const MouthPlace& place) {
    return ramp(place.across, 2.6, 0.9);
}

Shift jawDrop(const NeutralFace& face, const Spot& spot) {
    const MouthPlace place(face, spot);
    const double cheek = ramp(spot.down, face[kNoseTip].down, face[kChin].down - 0.04);
    const double share = std::lerp(cheek, place.lower ? 1.0 : 0.0, place.parting);
    // The cheeks are drawn in as they stretch, and the corners more so, which rounds the opening.
    const double hollow = bell(place.below, 0.2) * linearRamp(spot.out, 0, 0.4);
    const double corner = face.near(spot, kMouthCorner, 0.16, 0.08, 0.08) * ramp(place.across, 0.55, 0.9);
    return {-0.12 * hollow - 0.11 * corner, share * (1 - 0.12 * linearRamp(place.below, 0.08, 0.3)), -0.3 * share};
}

Shift lowerLipDrop(const NeutralFace& face, const Spot& spot) {
    const MouthPlace place(face, spot);
    return {.down = place.lower ? place.parting * lipZone(face, spot) : 0};
}

Shift upperLipRaise(const NeutralFace& face, const Spot& spot) {
    const MouthPlace place(face, spot);
    // The lip thins as it rises, and rises most in the middle, which keeps its edge level in a smile.
    const double thinning = (1 - 0.2 * linearRamp(-place.below, 0, 0.04)) * bell(place.across, 1.3);
    return {.down = place.lower ? 0 : -place.parting * thinning * lipZone(face, spot)};
}

Shift upperLipSneer(const NeutralFace& face, const Spot& spot) {
    const double canine = bell(spot.out / face[kMouthCorner].out - 0.6, 0.5, 1.0);
    return {.down = upperLipRaise(face, spot).down * canine};
}

Shift upperTeethBare(const NeutralFace& face, const Spot& spot) {
    const MouthPlace place(face, spot);
    const double besideLips = linearRamp(spot.out, face[kMouthCorner].out, face[kUpperBite].out);
    return {.down = besideLips * face.near(spot, kUpperBite, 0.1, 0.04, 0.14) * insideCheeks(place)};
}

Shift mouthWiden(const NeutralFace& face, const Spot& spot) {
    const MouthPlace place(face, spot);
    const double pull = std::min(place.across, 1.0) * insideCheeks(place) * bell(place.below, 0.19, 0.2);
    return {.out = pull, .forward = -0.5 * pull};
}

Shift cornersRaise(const NeutralFace& face, const Spot& spot) {
    const MouthPlace place(face, spot);
    // Away from the lips the skin moves more evenly than the curve of the mouth.
    const double curve = std::lerp(std::pow(std::min(place.across, 1.0), 1.7), ramp(place.across, 0, 1.3),
                                   linearRamp(std::abs(place.below), 0.04, 0.16));
    return {.down = -curve * insideCheeks(place) * bell(place.below, 0.21, 0.17)};
}

Shift mouthRaise(const NeutralFace& face, const Spot& spot) {
    return {.down = -lipZone(face, spot) * insideCheeks(MouthPlace(face, spot))};
}

Shift lipsPush(const NeutralFace& face, const Spot& spot) {
    return {.forward = lipZone(face, spot) * ramp(spot.out / face[kMouthCorner].out, 1.6, 0.2)};
}

Shift lipGrow(const NeutralFace& face, const Spot& spot, bool lower) {
    const MouthPlace place(face, spot);
    if (place.lower != lower || place.below == 0 || place.across >= 1) return {};
    const double outline = face.lineHeight(lower ? kLowerOutline : kUpperOutline, spot.out);
    const double thickness = outline - (spot.down - place.below);
    return {.down = thickness * lipZone(face, spot) * ramp(place.across, 1, 0.7)};
}

Shift chinRaise(const NeutralFace& face, const Spot& spot) {
    const MouthPlace place(face, spot);
    return {.down = -bell(place.below - 0.12, 0.16, 0.22) * bell(place.across, 0.9) *
                    ramp(spot.down, face[kNoseBase].down - 0.05, face[kUpperLipTop].down)};
}

constexpr Movement kMovements[] = {
    {"jawDrop", jawDrop},
    {"lowerLipDrop", lowerLipDrop},
    {"upperLipRaise", upperLipRaise},
    {"upperLipSneer", upperLipSneer},
    {"upperTeethBare", upperTeethBare},
    {"mouthWiden", mouthWiden},
    {"cornersRaise", cornersRaise},
    {"mouthRaise", mouthRaise},
    {"lipsPush", lipsPush},
    {"upperLipGrow", [](const NeutralFace& face, const Spot& spot) { return lipGrow(face, spot, false); }},
    {"lowerLipGrow", [](const NeutralFace& face, const Spot& spot) { return lipGrow(face, spot, true); }},
    {"chinRaise", chinRaise},
};

}  // namespace

std::span<const Movement> mouthMovements() {
    return kMovements;
}

}  // namespace vizlume
