#include "tools/assetgen/portraits/Anatomy.h"

namespace vizlume::portrait {
namespace {

// clang-format off
/// The large forms that both faces share, without nose, lips and lids: rows from the centre line outward.
constexpr Vec kCommonFace[] = {
    {0, -88, -32},
    {0, -68, -11},                 {32, -66, -19},
    {0, -44, -1.5},                {30, -44, -7},   {48, -42, -19},
    {0, -16, 2},   {15, -16, 1},   {31, -17, -2.5}, {46, -15, -11},  {58, -16, -28},  // brow ridge
    {0, 1, -3},    {17, 1, -12.5}, {31, 1, -13},    {46, 2, -19.5},  {58, 3, -31},    // eye socket
                   {17, 14, -9.5}, {31, 14, -11},   {46, 14, -16},
    {0, 26, -1},   {17, 28, -4.5}, {32, 30, -5},    {46, 29, -11},   {58, 26, -24},   // cheekbone
    {0, 50, 5},    {17, 48, -0.5}, {32, 47, -4.5},  {46, 47, -13},   {57, 47, -29},
    {0, 67, 7},    {15, 67, 3},    {30, 67, -6.5},  {45, 66, -19},                    // mouth
    {0, 86, 2.5},  {16, 86, -1.5}, {32, 84, -13},
    {0, 100, 3},   {14, 100, -1.5},                                                   // chin
};

constexpr Tint kColourZones[] = {
    {{0, -42, 45, 22}, {1.03, 1.04, 1.02}},             // forehead
    {{39, 35, 19, 16, -20}, {1.0, 0.86, 0.87}},         // cheeks
    {{0, 36, 12, 11}, {1.0, 0.89, 0.88}},               // nose
    {{0, 99, 15, 10}, {1.0, 0.93, 0.92}},               // chin
    {{26, 76, 11, 13}, {0.96, 0.97, 0.95}},             // around the mouth
    {{66, 20, 12, 70}, {0.86, 0.82, 0.78}},             // sides
    {{31, -6, 16, 5.5, 0, 2}, {0.84, 0.76, 0.75}},      // upper lids
    {{17, -1, 5.5, 8}, {0.85, 0.79, 0.79}},             // beside the bridge
    {{27, 11, 11, 3.6, 14, -2}, {0.88, 0.83, 0.85}},    // under the eyes
    {{46, 2, 5, 5}, {0.86, 0.78, 0.77}},                // outer corners
    {{32, 21, 13, 5, 12}, {1.04, 1.06, 1.06}},          // tops of the cheeks
};

constexpr Mark kOilyZones[] = {{0, -32, 26, 18}, {0, 22, 6, 24}, {38, 24, 15, 9}, {0, 96, 11, 7}};
// clang-format on

void addFreckles(Surface& head, const Complexion& complexion) {
    const auto spot = [&head](Vec centre, double radius, double strength) {
        constexpr Colour kMelanin = {0.5, 0.36, 0.28};
        const Vec reach = Vec{3, 3} * radius;
        Area::between(centre - reach, centre + reach).within(head.area).each([&](int x, int y) {
            const double distance = std::hypot(placeOf(x, y).x - centre.x, placeOf(x, y).y - centre.y);
            head.albedo(x, y) *= mix(kWhite, kMelanin, strength * falloff(distance, radius));
        });
    };
    Dice dice(1);
    for (int i = 0; i < complexion.freckles; ++i) {
        const double spread = i % 3 == 0 ? 42 : 11;
        const Vec centre = {dice.bell(28), 24 + dice.bell(spread)};
        const double radius = dice.uniform(0.25, 0.7);
        spot(centre, radius, 0.05 + 0.2 * std::pow(dice.uniform(), 4));
    }
    for (const Vec mole : complexion.moles) spot(mole, mole.z, 0.8);
}

}  // namespace

void addSkin(Surface& surface, const Complexion& complexion) {
    surface.area.each([&](int x, int y) {
        if (surface.cover(x, y) < 1e-3) return;
        const Vec at = placeOf(x, y);
        const double blood = 0.5 * mottle(at, 11, 1) + 0.45 * mottle(at, 3.5, 2) + 0.5 * mottle(at, 1.1, 3);
        const double pigment = 0.4 * mottle(at, 7, 4) + 0.35 * mottle(at, 1.8, 5) + 0.6 * mottle(at, 0.5, 6);
        const double pore = ramp(0.3, 0.95, mottle(at, 0.42, 7));
        const Colour absorbed = Colour{0.008, 0.04, 0.04} * blood + Colour{0.022, 0.032, 0.044} * pigment +
                                Colour{0.03, 0.05, 0.055} * pore;
        surface.albedo(x, y) = complexion.colour * (kWhite - absorbed * complexion.weathering);
        surface.grain(x, y) =
            (0.012 * mottle(at, 0.7, 8) + 0.02 * mottle(at, 2.2, 9) - 0.024 * pore) * complexion.weathering;
        surface.gloss(x, y) = 1 - 0.35 * pore;
    });
}

Surface makeHead(const Person& person) {
    Surface head(person.outline, kCommonFace);
    head.sculpt(person.reliefs);
    addSkin(head, person.complexion);
    head.glaze(kColourZones);
    head.glaze(person.complexion.tints);
    for (const Mark& zone : kOilyZones) head.polish(zone, 0.7);
    addFreckles(head, person.complexion);
    addMouth(head, person.lips);
    addNose(head, person.nose);
    addEyes(head, person.eyes);
    addFacialHair(head, person);
    return head;
}

}  // namespace vizlume::portrait
