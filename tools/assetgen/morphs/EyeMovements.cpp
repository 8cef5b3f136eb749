#include "geometry/FaceVertices.h"
#include "tools/assetgen/Falloff.h"
#include "tools/assetgen/morphs/Movements.h"

namespace vizlume {
namespace {

constexpr int kTemple = 170;

// Lines across the face, from the centre line outwards.
constexpr int kBrowLine[] = {112, 182, 180, 178, 176, 174, kTemple};
constexpr int kBrowBaseLine[] = {113, 194, 193, 192, 191, 190, 186};
constexpr int kLashLine[] = {115, 230, 229, 228, 227, 226, 225, 224, 210};
constexpr int kUpperLidLine[] = {237, 236, 235, 234, 233, 232, 231};
constexpr int kLowerLidLine[] = {237, 242, 241, 240, 239, 238, 231};

/// Many brows are thicker than the mean one, so some skin under it counts as brow.
double underBrow(const NeutralFace& face, const Spot& spot) {
    return face.lineHeight(kBrowBaseLine, spot.out) + 0.018;
}

/// 1 on the brow, falling to 0 at the hairline and at the lashes, which a brow does not carry along.
double browBand(const NeutralFace& face, const Spot& spot) {
    const double brow = face.lineHeight(kBrowLine, spot.out);
    const double forehead = ramp(spot.down, brow - 0.33, brow);
    const double lid = linearRamp(spot.down, face.lineHeight(kLashLine, spot.out) - 0.01, underBrow(face, spot));
    const double temple = ramp(spot.out, 0.56, face[kBrowRow.first].out - 0.03);
    // The nose bridge stays put, and would crease under low brows if the skin above it went all the way.
    const double glabella = std::lerp(0.45, 1.0, linearRamp(spot.out, 0, face[kBrowRow.last].out));
    return forehead * lid * temple * glabella;
}

/// 0 at the inner end of the brow, 1 at the outer.
double alongBrow(const NeutralFace& face, const Spot& spot) {
    return (spot.out - face[kBrowRow.last].out) / (face[kBrowRow.first].out - face[kBrowRow.last].out);
}

Shift browsRaise(const NeutralFace& face, const Spot& spot) {
    return {.down = -browBand(face, spot)};
}

Shift innerBrowsRaise(const NeutralFace& face, const Spot& spot) {
    return {.down = -browBand(face, spot) * bell(std::max(0.0, alongBrow(face, spot)), 0.45)};
}

Shift outerBrowsRaise(const NeutralFace& face, const Spot& spot) {
    return {.down = -browBand(face, spot) * ramp(alongBrow(face, spot), 0.2, 1.05)};
}

Shift browsArch(const NeutralFace& face, const Spot& spot) {
    return {.down = -browBand(face, spot) * bell(alongBrow(face, spot) - 0.65, 0.38, 0.26)};
}

Shift browsPart(const NeutralFace& face, const Spot& spot) {
    const double fromCentre = linearRamp(spot.out, 0, face[kBrowRow.last].out);
    return {.out = browBand(face, spot) * fromCentre * ramp(alongBrow(face, spot), 1.2, -0.1)};
}

Shift browsLengthen(const NeutralFace& face, const Spot& spot) {
    const double temple = linearRamp(spot.out, face[kTemple].out, face[kBrowRow.first].out);
    return {.out = browBand(face, spot) * linearRamp(alongBrow(face, spot), 0.2, 1) * temple};
}

/// The spot as seen from the middle of the eye.
Shift fromEye(const NeutralFace& face, const Spot& spot) {
    return {spot.out - face[kEyeCentre].out, spot.down - face[kEyeCentre].down};
}

double eyeRadius(const NeutralFace& face) {
    return (face[kOuterEyeCorner].out - face[kInnerEyeCorner].out) / 2;
}

/// 1 over the eye and its lids, 0 on the nose bridge, the brow, the temple and the cheek.
double eyeSocket(const NeutralFace& face, const Spot& spot) {
    const Shift place = fromEye(face, spot);
    const double reach = std::hypot(place.out / (place.out < 0 ? face[kEyeCentre].out : 0.27),
                                    place.down / (place.down < 0 ? 0.145 : 0.22));
    return ramp(reach, 1, 0.3);
}

Shift eyesGrow(const NeutralFace& face, const Spot& spot) {
    const Shift place = fromEye(face, spot);
    return {place.out * eyeSocket(face, spot), place.down * eyeSocket(face, spot)};
}

Shift eyesPart(const NeutralFace& face, const Spot& spot) {
    return {.out = eyeSocket(face, spot)};
}

Shift eyesRaise(const NeutralFace& face, const Spot& spot) {
    return {.down = -eyeSocket(face, spot)};
}

Shift outerCornersRaise(const NeutralFace& face, const Spot& spot) {
    const double along = fromEye(face, spot).out / eyeRadius(face);
    return {.down = -eyeSocket(face, spot) * (linearRamp(along, 0, 1.1) - 0.3 * linearRamp(along, 0, -1))};
}

Shift innerCornersPart(const NeutralFace& face, const Spot& spot) {
    return {.out = face.near(spot, kInnerEyeCorner, 0.06, 0.07, 0.07)};
}

Shift lidFoldsLower(const NeutralFace& face, const Spot& spot) {
    const double aboveLashes = face.lineHeight(kLashLine, spot.out) - spot.down;
    return {.down = eyeSocket(face, spot) * linearRamp(aboveLashes, 0, 0.035)};
}

/// The eyeball hangs on the middle of the two lids, so they turn it.
Shift eyesTurnOut(const NeutralFace& face, const Spot& spot) {
    return {.out = face.near(spot, kEyeCentre, 0.65 * eyeRadius(face), 0.12, 0.12)};
}

/// The eye opening above or below a spot.
struct Opening {
    double upper;
    double lower;

    Opening(const NeutralFace& face, double out)
        : upper(face.lineHeight(kUpperLidLine, out)), lower(face.lineHeight(kLowerLidLine, out)) {}
    double gap() const { return lower - upper; }
};

/// How far the lid travels that draws this skin along. The further from the eye, the wider its pull spreads.
double lidTravel(const NeutralFace& face, const Spot& spot) {
    const Opening opening(face, spot.out);
    const double fromLid = std::max({opening.upper - spot.down, spot.down - opening.lower, 0.0});
    return Opening(face, face[kEyeCentre].out + fromEye(face, spot).out / (1 + 10 * fromLid)).gap();
}

Shift upperLidsClose(const NeutralFace& face, const Spot& spot) {
    const Opening opening(face, spot.out);
    if (spot.down > opening.upper + opening.gap() / 2) return {};
    const double skin = linearRamp(spot.down, underBrow(face, spot), face.lineHeight(kLashLine, spot.out) - 0.013);
    return {.down = lidTravel(face, spot) * skin};
}

Shift lowerLidsClose(const NeutralFace& face, const Spot& spot) {
    const Opening opening(face, spot.out);
    if (spot.down < opening.upper + opening.gap() / 2) return {};
    return {.down = -lidTravel(face, spot) * linearRamp(spot.down - opening.lower, 0.15, 0.01)};
}

Shift cheeksRaise(const NeutralFace& face, const Spot& spot) {
    const double cheek =
        bell(spot.out - face[kEyeCentre].out - 0.05, 0.17) * bell(spot.down - face[kNoseTip].down + 0.04, 0.13, 0.17);
    return {0.35 * cheek, -cheek, 0.4 * cheek};
}

constexpr Movement kMovements[] = {
    {"browsRaise", browsRaise},
    {"innerBrowsRaise", innerBrowsRaise},
    {"outerBrowsRaise", outerBrowsRaise},
    {"browsArch", browsArch},
    {"browsPart", browsPart},
    {"browsLengthen", browsLengthen},
    {"eyesGrow", eyesGrow},
    {"eyesPart", eyesPart},
    {"eyesRaise", eyesRaise},
    {"outerCornersRaise", outerCornersRaise},
    {"innerCornersPart", innerCornersPart},
    {"lidFoldsLower", lidFoldsLower},
    {"eyesTurnOut", eyesTurnOut},
    {"upperLidsClose", upperLidsClose},
    {"lowerLidsClose", lowerLidsClose},
    {"cheeksRaise", cheeksRaise},
};

}  // namespace

std::span<const Movement> eyeMovements() {
    return kMovements;
}

}  // namespace vizlume
