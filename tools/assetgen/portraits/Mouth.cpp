/*
 * Models and paints the mouth on a head surface that already has its skin. Broad hollows and tints
 * around the lips go on first, placed relative to the lip curves so that they follow a change of
 * mouth. The lips then add to the depth, while their colour, grain and gloss replace the skin's
 * through one soft mask.
 */
#include "tools/assetgen/portraits/Anatomy.h"

namespace vizlume {
namespace {

// Sections through the lips: x is 0 at the seam and 1 at the edge of the red, y is the height.
const Curve kUpperSection = {{0.001, -1.4}, {0.15, 0.2}, {0.5, 2},    {0.9, 2.7},
                             {1.4, 1.8},    {2.2, 0.55}, {3.2, 0.03}, {3.6, 0}};
const Curve kLowerSection = {{0.001, -1.4}, {0.12, 0.6}, {0.35, 2.5},  {0.62, 3},
                             {1, 1.6},      {1.35, 0.2}, {1.8, -0.15}, {2.4, 0}};

void addLips(Surface& head, const Lips& lips) {
    const Vec corner = lips.seam.back();
    areaBetween({-corner.x - 4, corner.y - 26}, {corner.x + 4, corner.y + 32}).each([&](int x, int y) {
        const Vec at = placeOf(x, y);
        const double aside = std::abs(at.x), outward = aside / corner.x;
        // Positive beneath the seam, negative above; the noise keeps the seam from being a
        // perfectly smooth curve.
        const double below = at.y - lips.seam.yAt(aside) - 0.12 * noise(at.x / 2.5, 0, 20);
        const bool lower = below > 0;
        const Curve& edge = lower ? lips.bottom : lips.top;
        // The lip curves meet at the corner, and the floor keeps the divisions by thickness below
        // finite there.
        const double thickness = std::max(std::abs(edge.yAt(aside) - lips.seam.yAt(aside)), 0.01);
        const double fromSeam = std::abs(below);
        // The bow of the upper lip fades out of the skin above it, and the corners keep some body.
        const double evenThickness =
            std::abs(edge.yAt(0) - lips.seam.yAt(0)) * (1.05 - 0.6 * square(saturate(outward)));
        // Scales the section: near the seam by the local thickness, further out by the even one,
        // which runs from 1.05 times the middle thickness at the centre to 0.45 times at the
        // corner.
        const double body =
            mix(std::hypot(thickness, 2.5 * outward), evenThickness, ramp(fromSeam / evenThickness, 0.6, 2));
        // Full at the centre, about 0.05 at the corner and zero from 1.1 on; without the clamp,
        // squaring would make it rise again beyond.
        const double swell = square(std::max(0.0, 1 - std::pow(outward / 1.1, 2.6)));
        head.depth(x, y) += (lower ? kLowerSection : kUpperSection).yAt(fromSeam / body) * swell * lips.fullness;

        const double softness = lower ? 1.6 : 0.95;
        // The mask of the red: it fades across the lip's edge, more gradually below than above,
        // and runs out toward the corners.
        const double red =
            ramp(fromSeam - thickness + 0.3 * mottle(at, 1.3, 21), softness, -softness) * ramp(outward, 1.04, 0.72);
        // Shrinking x away from the seam spreads the creases: one at x = 10 on the seam reaches
        // about 11.6 at 10 mm from it.
        const double fan = at.x * (1 - 0.014 * fromSeam) + 0.25 * mottle(at, 2, 22);
        const double lines = noise(fan / 0.55, below / 4.5, 23) * 0.6 + noise(fan / 1.3, below / 7, 24) * 0.5;
        Colour colour = lips.colour * (kWhite + Colour{0.07, 0.12, 0.12} * (lines + 1.0 * mottle(at, 2.2, 25)));
        colour *= lower ? mix(Colour{1.05, 1.05, 1.06}, Colour{0.95, 0.98, 0.94}, ramp(fromSeam / thickness, 0.4, 1))
                        : mix(Colour{0.8, 0.76, 0.76}, Colour{1, 1.02, 1}, ramp(fromSeam / thickness, 0.2, 1));
        colour *= mix(kWhite, {0.58, 0.56, 0.54}, ramp(outward, 0.25, 1));
        colour *= mix(kWhite, {0.72, 0.52, 0.54}, bell(fromSeam, 1.7));
        head.albedo(x, y) = mix(head.albedo(x, y), colour, red);
        head.grain(x, y) = mix(head.grain(x, y), 0.11 * lines + 0.03 * mottle(at, 0.7, 26), red);
        head.gloss(x, y) = mix(head.gloss(x, y), lower ? 1.7 : 0.8, red);

        // The dark line between the lips is applied after the mask, so it keeps its full strength
        // and can run slightly past the corner.
        const double gap = bell(fromSeam, 0.4 + 0.1 * noise(at.x / 2, 3, 27) + 0.25 * bell(outward - 0.9, 0.15)) *
                           ramp(outward, 1.08, 0.94);
        head.albedo(x, y) *= mix(kWhite, {0.26, 0.15, 0.15}, gap);
        head.gloss(x, y) *= 1 - bell(fromSeam, 1.2) * ramp(outward, 1.1, 0.9);
    });
}

}  // namespace

void addMouth(Surface& head, const Lips& lips) {
    const Vec corner = lips.seam.back();
    const double bow = lips.top.front().y, foot = lips.bottom.front().y;
    const Mark cornerPit = {corner.x + 0.3, corner.y - 0.1, 3.2, 2.6};
    const Relief reliefs[] = {
        {{0, bow - 3.8, 3.2, 5.5}, -0.55},  // philtrum
        {{5, bow - 5.5, 6, 2.2, 80}, 0.4},  // its ridges
        {cornerPit, -1.3},
        {{corner.x + 5, corner.y - 1, 8, 4, 90, 1.5}, 0.7},  // the knot of muscle beside the corner
        {{0, foot + 4.5, 14, 4.4, 0, 1.5}, -0.8},            // the hollow above the chin
    };
    head.sculpt(reliefs);
    const Tint tints[] = {
        {cornerPit, {0.66, 0.6, 0.58}},
        {{0, foot + 2.5, 12, 2.6}, {0.93, 0.9, 0.89}},
        {{0, bow - 1.9, 11, 1.1}, {1.02, 1.03, 1.03}},
    };
    head.glaze(tints);
    addLips(head, lips);
}

}  // namespace vizlume
