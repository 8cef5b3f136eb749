/*
 * Works both eyes into a finished head, pixel by pixel. Each pixel is first located relative to
 * lids, crease and iris, and these distances then drive the depth, the colour of lid and eyeball,
 * and the reflections. The lids are laid over the face first and the eyeball is blended into the
 * opening afterwards, so the head must already have its form and skin.
 */
#include "tools/assetgen/portraits/Anatomy.h"

namespace vizlume {
namespace {

/// Where a pixel lies relative to the lids, in millimetres.
struct EyePlace {
    // The lid curves describe one eye, and the distance from the centre line lets them serve both.
    EyePlace(const Eyes& eyes, Vec place) : at(place), aside(std::abs(place.x)) {
        const auto below = [this](const Curve& lid) {
            // The curve is sampled 1 mm apart, so the difference is the slope itself. Dividing by
            // the hypotenuse turns a vertical distance into one nearly square to the lid: 2 mm at
            // a slope of 0.75 become 1.6.
            const double slope = lid.yAt(aside + 0.5) - lid.yAt(aside - 0.5);
            return (at.y - lid.yAt(aside)) / std::hypot(1, slope);
        };
        const double inner = eyes.upperLid.front().x, outer = eyes.upperLid.back().x;
        aboveUpper = -below(eyes.upperLid);
        belowLower = below(eyes.lowerLid);
        aboveCrease = -below(eyes.crease);
        outward = (aside - inner) / (outer - inner);
        const double pastCorner = std::max({inner - aside, aside - outer, 0.0});
        // Negative only where the place is both below the upper lid and above the lower one.
        outside = std::max(aboveUpper, belowLower);
        // Beyond a corner the lid curves run on level, so the sideways distance has to be added: 3
        // mm off the lids and 4 mm past the corner make 5. The result is positive even between the
        // two levels.
        if (pastCorner > 0) outside = std::hypot(outside, pastCorner);
        upper = ramp(aboveUpper - belowLower, -1, 1);
        // The iris centre is moved to the pixel's own side, but x is not folded, so left and right
        // in the picture stay distinct.
        fromIris = {at.x - std::copysign(eyes.irisCentre.x, at.x), at.y - eyes.irisCentre.y};
    }

    Vec at, fromIris;
    double aside;    ///< The distance from the centre line.
    double outward;  ///< 0 at the inner corner, 1 at the outer.
    double aboveUpper, belowLower, aboveCrease;
    double outside;  ///< The distance from the opening, negative within it.
    double upper;    ///< 1 on the side of the upper lid, 0 on that of the lower.
};

double lidDepth(const Eyes& eyes, const EyePlace& eye, double socket) {
    const double across = eye.aside - eyes.irisCentre.x;
    // Parabolas stand in for the round ball. The linear term turns it outwards: 6 mm outwards from
    // the iris centre it lies 0.75 + 1.02 = 1.77 mm further back, 6 mm inwards 0.27 mm further
    // forward.
    const double ball = eyes.irisCentre.z - square(across) / 48 - 0.17 * across - square(eye.fromIris.y + 0.5) / 42;
    const double span = ramp(eye.outward, -0.2, 0.2) * ramp(eye.outward, 1.28, 0.85);
    // The negated soft minimum is a soft maximum, so whichever of socket and ball stands further
    // forward shows, with a rounded passage between them.
    double depth = -softMin(-socket, -ball, 4);
    depth +=
        span * (0.75 * ramp(eye.aboveCrease, -0.5, 1.3) * bell(eye.aboveCrease, 5) - 0.45 * bell(eye.aboveCrease, 0.8));
    depth += span * 0.7 * bell(eye.belowLower - 2.8, 2.5);  // the roll of muscle under the lashes
    // The opening is sunk by the thickness of the lid, 1.5 mm at the upper and 0.7 mm at the
    // lower.
    return depth - mix(0.7, 1.5, eye.upper) * ramp(eye.outside, 0.7, -0.4);
}

Colour lidColour(const Eyes& eyes, const EyePlace& eye, Colour skin) {
    const double span = ramp(eye.outward, -0.1, 0.35) * ramp(eye.outward, 1.25, 0.9);
    skin *=
        mix(kWhite, {0.48, 0.38, 0.35}, span * (0.55 * bell(eye.aboveCrease, 0.5) + 0.3 * bell(eye.aboveCrease, 1.6)));
    skin *= mix(kWhite, {0.93, 0.9, 0.89}, span * bell(eye.belowLower - 4.8, 0.9) * ramp(eye.outward, 1, 0.4));
    skin *= mix(kWhite, {0.8, 0.76, 0.76}, span * eye.upper * ramp(eye.aboveCrease, 0.5, -0.5));
    skin *= mix(kWhite, {0.76, 0.68, 0.69}, bell(eye.outside, 3));

    // The lower lid shows its moist pink rim, with the roots of the lashes outside it.
    const double fullness = ramp(eyes.lashLength, 0, 6);
    const double lashes = ramp(eye.outward, 0.03, 0.35);
    const double roots = bell(eye.outside - 1.3, 1.1) * lashes * fullness * ramp(eye.outward, 0.1, 0.9);
    Colour lower = skin * mix(kWhite, {0.52, 0.48, 0.47}, roots);
    lower = mix(lower, skin * Colour{1.1, 1.15, 1.32}, 0.7 * ramp(eye.outside, 1, 0.5) * ramp(eye.outward, 0.98, 0.65));
    // The dark line widens outwards with the lashes: at full length it fades out 1.2 mm from the
    // opening at the inner corner and 2.3 mm at the outer. Without lashes it keeps 0.8 mm
    // throughout.
    const double lashLine =
        ramp(eye.outside, 0.8 + fullness * (0.4 + 1.1 * saturate(eye.outward)), 0.3) * mix(0.45, 0.95, lashes);
    // Both lids are coloured for each pixel and blended, so that no seam shows at the corners,
    // where they meet.
    return mix(lower, mix(skin, rgb(0x24150F), lashLine), eye.upper);
}

Colour irisColour(const Eyes& eyes, const EyePlace& eye) {
    constexpr double kPupil = 0.35;
    const double radius = length(eye.fromIris) / eyes.irisRadius;
    // With x before y, the jump of the angle lies straight above the pupil, towards the upper lid.
    // The two offsets give each eye its own pattern of fibres.
    const double angle = std::atan2(eye.fromIris.x, eye.fromIris.y) + (eye.at.x < 0 ? 10 : 20);
    const double fibres = 0.6 * noise(angle * 15, radius * 2.5, 30) + 0.5 * noise(angle * 6, radius * 5, 31);
    Colour colour = mix(eyes.irisInner, eyes.irisOuter, ramp(radius + 0.09 * noise(angle * 4, 0, 32), 0.42, 0.72));
    colour = colour * (1 + 0.5 * fibres + 0.3 * mottle(eye.at, 0.9, 36));
    // The cornea gathers the light on the side away from the lamp.
    colour = colour * (0.9 + 0.95 * dot(eye.fromIris, {0.35, 0.94}) / eyes.irisRadius);
    colour = mix(colour, rgb(0x1C1D1E), 0.8 * ramp(radius, 0.74, 1));
    // The pupil comes last, so that fibres, light and the dark rim do not show through it.
    return mix(colour, rgb(0x060505), ramp(radius, kPupil + 0.05, kPupil - 0.03));
}

Colour eyeballColour(const Eyes& eyes, const EyePlace& eye) {
    const double fromIris = length(eye.fromIris) - eyes.irisRadius;
    Colour white = mix(rgb(0xC0B9B4), rgb(0x8E7A75), ramp(fromIris, 0.5, 8.5));
    const double veins = bell(noise(eye.at.x / 3, eye.at.y / 0.9, 33), 0.12) * ramp(fromIris, 1, 6);
    white *= mix(kWhite, {0.97, 0.85, 0.84}, veins);
    white = white * (1 - 0.3 * bell(fromIris, 0.9));
    // The border of the iris is a blend 0.8 mm wide, as a hard edge would look cut out.
    Colour colour = mix(irisColour(eyes, eye), white, ramp(fromIris, -0.25, 0.55));
    // The inner limit of the pink corner bends with the height: it reaches least far out 0.6 mm
    // above the corner point and 0.035 of the eye's width further away from there.
    const double tearDuct =
        ramp(eye.outward - 0.035 * (1 - bell(eye.at.y - eyes.upperLid.front().y + 0.6, 1.8)), 0.15, 0.09);
    colour = mix(colour, rgb(0xA86C64), tearDuct) * (1 - 0.5 * ramp(eye.outward, 0.85, 1));
    // The upper lid shades the ball, most strongly right at its edge.
    colour *= mix(kWhite, {0.22, 0.18, 0.17}, bell(eye.aboveUpper, 2.8));
    return colour * mix(kWhite, {0.6, 0.48, 0.46}, bell(eye.belowLower, 0.7));
}

/// The studio's lamps as the wet eye mirrors them.
double catchLights(const Eyes& eyes, const EyePlace& eye) {
    // Measured in the picture's own left and right, so the lamp appears on the same side in both
    // eyes, as a real one would.
    const Vec fromKey = eye.fromIris - Vec{-1.7, -1.5};
    // The sum of cubes gives a square with rounded corners instead of a disc, and the factor 1.15
    // makes it a little lower than wide.
    const double key =
        ramp(std::cbrt(std::pow(std::abs(fromKey.x), 3) + std::pow(std::abs(fromKey.y) * 1.15, 3)), 1, 0.45);
    const double fill = bell(length(eye.fromIris - Vec{2.7, -0.3}), 0.55);
    const double reflector = bell(eye.fromIris.x, 2.8) * bell(eye.fromIris.y - 3.3, 1);
    const double tearLine =
        bell(eye.belowLower + 0.05, 0.2) * bell(eye.fromIris.x - 1, 7) * saturate(0.4 + noise(eye.at.x / 1.2, 0, 34));
    const double tearDuct = bell(length(Vec{eye.aside, eye.at.y} - eyes.upperLid.front() - Vec{2.4, -0.4}), 0.4);
    // Reflections on the ball fade out at the lids. The tear line is added outside that factor,
    // because it lies on the edge of the lower lid, where the factor is 0.
    return (1.2 * key + 0.02 * bell(length(fromKey), 1.8) + 0.07 * fill + 0.03 * reflector + 0.3 * tearDuct) *
               ramp(eye.outside, 0, -0.8) +
           0.16 * tearLine;
}

}  // namespace

void addEyes(Surface& head, const Eyes& eyes) {
    // One box around the centre line holds both eyes, reaching 24 mm past each iris centre.
    const Vec reach = {eyes.irisCentre.x + 24, 22};
    areaBetween(reach * -1, reach).each([&](int x, int y) {
        const EyePlace eye(eyes, placeOf(x, y));
        const double open = ramp(eye.outside, 0.25, -0.25);
        // The new depth has faded out 24 mm from the iris, so it joins the face without a step.
        const double onBall = ramp(length(eye.fromIris), 24, 18);
        // The depth found here serves as the socket, so a second pass would build on the first.
        head.depth(x, y) = mix(head.depth(x, y), lidDepth(eyes, eye, head.depth(x, y)), onBall);
        head.albedo(x, y) = lidColour(eyes, eye, head.albedo(x, y));
        head.grain(x, y) *= ramp(eye.outside, 0, 9);
        head.grain(x, y) += 0.04 * noise(eye.at.x / 5, eye.outside / 0.55, 35) * bell(eye.outside - 4, 3.5);
        head.gloss(x, y) *= ramp(eye.outside, 0.5, 2.5) * (1 - 0.2 * bell(eye.outside, 7));
        // `open` is already 0 from 0.25 mm outside, so the eyeball could add no colour out here.
        if (eye.outside > 1) return;
        head.albedo(x, y) = mix(head.albedo(x, y), eyeballColour(eyes, eye), open);
        head.glint(x, y) = catchLights(eyes, eye);
    });
}

}  // namespace vizlume
