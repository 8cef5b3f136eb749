/*
 * Builds the surface of a person's head, from the bare form to the last hair. makeHead sculpts the
 * shared face and then the person's own reliefs, lays the skin, tints and polishes it, and adds
 * freckles and features on top. The steps share one Surface and most build on what is already
 * there, so their order matters. The tables hold what all faces have in common; whatever differs
 * comes from Person.
 */
#include "tools/assetgen/Dice.h"
#include "tools/assetgen/portraits/Anatomy.h"

namespace vizlume {
namespace {

// clang-format off
/// The large forms that both faces share, without nose, lips and lids: rows from the centre line outward.
constexpr Vec kCommonFace[] = {
    {0, -88, -32},
    {0, -68, -11},                 {32, -66, -19},
    {0, -44, -1.5},                {30, -44, -7},   {48, -42, -19},
    {0, -16, 1.4}, {15, -16, 0},   {31, -17, -3.2}, {46, -15, -11},  {58, -16, -28},  // brow ridge
    {0, 1, -3},    {17, 1, -11.5}, {31, 1, -13},    {46, 2, -19.5},  {58, 3, -31},    // eye socket
                   {17, 14, -9.5}, {31, 14, -11},   {46, 14, -16},
    {0, 26, -1},   {17, 28, -4.5}, {32, 30, -5},    {46, 29, -11},   {58, 26, -24},   // cheekbone
    {0, 50, 5},    {17, 48, -0.5}, {32, 47, -4.5},  {46, 47, -13},   {57, 47, -29},
    {0, 67, 6.5},  {15, 67, 2.5},  {30, 67, -8},    {45, 66, -19},                    // mouth
    {0, 86, 1.8},  {16, 86, -2.5}, {32, 84, -13},
    {0, 100, 0.5}, {14, 100, -3.5},                                                   // chin
};

constexpr Relief kCommonReliefs[] = {
    {{22, -44, 15, 12}, 0.9},                               // the two rounds of the forehead
    {{0, -25, 16, 6}, -0.4},
    {{43, -12, 10, 5, 20}, 1.3},                            // the outer rim of the socket
    {{58, -20, 7, 14}, -1.6},                               // temples
    {{50, 20, 13, 8, -20}, 1.5},                            // cheekbones
    {{25, 14, 9, 2.8, 30, -1}, -0.4},                       // tear troughs
    {{22, 84, 9, 6, -50}, -0.7},                            // beside the chin
};

constexpr Tint kColourZones[] = {
    {{0, -50, 55, 26}, {0.92, 0.9, 0.89}},                  // forehead
    {{39, 35, 19, 16, -20}, {1.0, 0.87, 0.89}},             // cheeks
    {{0, 34, 13, 13}, {0.99, 0.9, 0.92}},                   // nose
    {{0, 99, 15, 10}, {0.96, 0.89, 0.89}},                  // chin
    {{26, 73, 10, 12}, {0.9, 0.9, 0.89}},                   // around the mouth
    {{0, 55, 23, 7}, {0.86, 0.84, 0.84}},                   // under the nose
    {{20, 38, 5, 7}, {0.96, 0.88, 0.87}},                   // beside its wings
    {{24, 13.5, 9, 2, 33, -1}, {0.92, 0.89, 0.91}},         // tear troughs
    {{66, 40, 14, 70, 10}, {0.86, 0.83, 0.79}},             // sides
    {{32, -4.5, 17, 6, 0, 2}, {0.76, 0.7, 0.71}},           // upper lids
    {{15.5, 3, 4.5, 8}, {0.86, 0.83, 0.85}},                // beside the bridge
    {{29, 10.5, 13, 4.6, 8, -2}, {0.82, 0.79, 0.82}},       // under the eyes
    {{45.5, 2, 6, 5}, {0.68, 0.62, 0.61}},                  // outer corners
    {{33, 22, 14, 6, 8}, {1.01, 1.03, 1.05}},               // tops of the cheeks
};

constexpr Mark kOilyZones[] = {{0, -32, 26, 18}, {0, 24, 6, 20}, {36, 24, 16, 9}};
// clang-format on

void addFreckles(Surface& head, const Complexion& complexion) {
    const auto spot = [&head](Vec centre, double radius, double strength) {
        constexpr Colour kMelanin = {0.5, 0.36, 0.28};
        const Vec reach = Vec{3, 3} * radius;
        // Three radii out the bell has nearly faded, so the box can end there without a visible
        // edge. Clipping to the head's area matters because the scatter has no limit and can put a
        // centre outside it.
        areaBetween(centre - reach, centre + reach).within(head.area).each([&](int x, int y) {
            const double distance = std::hypot(placeOf(x, y).x - centre.x, placeOf(x, y).y - centre.y);
            head.albedo(x, y) *= mix(kWhite, kMelanin, strength * bell(distance, radius));
        });
    };
    Dice dice(1);
    for (int i = 0; i < complexion.freckles; ++i) {
        // Every third freckle scatters widely up and down the face, while the others gather around
        // y = 24, across the nose and cheeks.
        const double spread = i % 3 == 0 ? 42 : 11;
        const Vec centre = {dice.bell(28), 24 + dice.bell(spread)};
        const double radius = dice.uniform(0.3, 0.85);
        // Cubing the draw makes most freckles faint: 0.5 gives 0.06 + 0.22 * 0.125 = 0.0875, and
        // the strongest stay below about 0.28.
        spot(centre, radius, 0.06 + 0.22 * std::pow(dice.uniform(), 3));
    }
    // The z of a mole is its radius, not a depth.
    for (const Vec mole : complexion.moles) spot(mole, mole.z, 0.8);
}

}  // namespace

void addSkin(Surface& surface, const Complexion& complexion) {
    surface.area.each([&](int x, int y) {
        if (surface.cover(x, y) < 1e-3) return;
        const Vec at = placeOf(x, y);
        // The last argument of mottle is different in each call here, from 1 to 11; a new layer
        // needs a number of its own, or it repeats an existing pattern.
        const double blood = 0.7 * mottle(at, 12, 1) + 0.55 * mottle(at, 4, 2) + 0.7 * mottle(at, 1.2, 3);
        const double pigment = 0.4 * mottle(at, 7, 4) + 0.5 * mottle(at, 1.8, 5) + 0.85 * mottle(at, 0.6, 6);
        // Only the peaks of the pattern above 0.3 become pores. The same value darkens the colour,
        // lowers the grain and dulls the gloss, so that all three fall on the same spots.
        const double pore = ramp(mottle(at, 0.42, 7), 0.3, 0.95);
        const Colour absorbed = Colour{0.012, 0.05, 0.05} * blood + Colour{0.035, 0.045, 0.058} * pigment +
                                Colour{0.045, 0.07, 0.075} * pore;
        // Absorption is taken off per channel and scaled by weathering: 0.1 at a weathering of 1.7
        // leaves 0.83 of the complexion's colour. Blood takes least from red, which reddens the
        // skin.
        surface.albedo(x, y) = complexion.colour * (kWhite - absorbed * complexion.weathering);
        surface.grain(x, y) =
            (0.022 * mottle(at, 0.8, 8) + 0.025 * mottle(at, 1.7, 9) + 0.09 * mottle(at, 7, 10) - 0.026 * pore) *
            complexion.weathering;
        surface.gloss(x, y) = complexion.gloss * (1 - 0.35 * pore + 0.25 * mottle(at, 0.6, 11));
    });
}

Surface makeHead(const Person& person) {
    Surface head(person.outline, kCommonFace);
    head.sculpt(kCommonReliefs);
    head.sculpt(person.reliefs);
    // addSkin assigns albedo, grain and gloss instead of multiplying them, so it must come before
    // the glazes, the polish and the freckles, which it would otherwise wipe out.
    addSkin(head, person.complexion);
    head.glaze(kColourZones);
    head.glaze(person.complexion.tints);
    for (const Mark& zone : kOilyZones) head.polish(zone, 0.55);
    addFreckles(head, person.complexion);
    addMouth(head, person.lips);
    addNose(head, person.nose);
    addEyes(head, person.eyes);
    // Comes last because the lashes and stubble are drawn over finished lids and skin, and the
    // stubble's shade multiplies the colour it finds.
    addFacialHair(head, person);
    return head;
}

}  // namespace vizlume
