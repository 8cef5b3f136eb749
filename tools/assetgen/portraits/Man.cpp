#include "tools/assetgen/portraits/Person.h"

namespace vizlume::portrait {
namespace {

// clang-format off
/// Short at the sides, longer on top and brushed up and across from a parting on the image's right.
Hairstyle shortHair() {
    std::vector<Tress> tresses;
    for (const double side : kSides) {
        const std::vector<Curve> temple = {
            {{44 * side, -70, -26}, {54 * side, -52, -28}, {57 * side, -34, -29}, {64 * side, -13, -44}, {66.5 * side, 14, -56}},
            {{52 * side, -84, -48}, {64 * side, -62, -48}, {68 * side, -40, -50}, {69 * side, -16, -58}, {68 * side, 12, -64}},
            {{54 * side, -92, -76}, {70 * side, -68, -76}, {75 * side, -44, -76}, {74 * side, -22, -76}, {70 * side, -2, -76}},
        };
        tresses.push_back({.guides = temple, .locks = 1900, .hairsPerLock = 4, .lockWidth = 1.6, .rootSpread = 0.92,
                           .length = 0.15, .unrest = 1.6, .shade = 0.85, .weight = 0.7});
    }
    const std::vector<Curve> top = {
        {{-50, -54, -25}, {-58, -62, -28}, {-66, -63, -44}, {-73, -54, -72}},
        {{-34, -62, -17}, {-43, -77, -15}, {-56, -85, -34}, {-66, -80, -72}},
        {{-6, -62, -8}, {-13, -82, -5}, {-30, -99, -26}, {-48, -102, -70}},
        {{22, -63, -13}, {17, -84, -9}, {0.1, -104, -28}, {-20, -115, -70}},
        {{44, -61, -25}, {43, -81, -24}, {31, -101, -40}, {10, -115, -72}},
        {{53, -56, -32}, {58, -74, -42}, {54, -93, -58}, {36, -108, -78}},
    };
    tresses.insert(tresses.end(), {
        {.guides = top, .locks = 2400, .hairsPerLock = 4, .lockWidth = 2.5, .rootSpread = 0.7, .length = 0.45, .unrest = 1.5,
         .shade = 0.7, .weight = 0.7},
        {.guides = top, .locks = 260, .hairsPerLock = 30, .lockWidth = 2.8, .rootSpread = 0.55, .length = 0.65, .unrest = 6},
        {.guides = top, .locks = 260, .hairsPerLock = 1, .rootSpread = 0.7, .length = 0.5, .unrest = 10, .shade = 1.5,
         .weight = 0.6},
    });
    return {.dark = rgb(0x17110E), .light = rgb(0x3C2C22), .inFront = tresses};
}

}  // namespace

Person man() {
    return {
        .name = "model02",
        .outline = {{0, -105, -75}, {33, -97, -75}, {58, -72, -75}, {68, -35, -73}, {67.8, 0, -70}, {67.2, 26, -68},
                    {64.5, 54, -65}, {59.5, 79, -59}, {47, 97, -44}, {31, 110.5, -28}, {17, 117, -19}, {0, 118.5, -16}},
        .reliefs = {
            {{24, -13, 20, 6.5}, 2.6},                  // brow ridge
            {{0, -30, 34, 6}, -0.7},
            {{48, 24, 13, 9}, 1.6},                     // cheekbones
            {{47, 54, 18, 10, -65}, -2},                // the hollows under them
            {{28, 55, 12, 2.8, 56, 1.5}, -0.9},         // smile lines
            {{32.5, 51, 13, 5, 56, 1.5}, 0.9},
            {{25, 15, 9, 2.2, 28, -1}, -0.45},          // tear troughs
            {{10, 104, 12, 9}, 2.2},                    // a square chin
            {{0, -37, 30, 0.9, 0, 1}, -0.1},            // lines on the forehead
            {{0, -45, 26, 0.9, 0, 1}, -0.08},
        },
        .complexion = {.colour = rgb(0xBE8D6E), .weathering = 1.45, .freckles = 260, .moles = {{43, 38, 0.55}}},
        .eyes = {
            .upperLid = {{17.4, 4}, {20, 1.9}, {24.4, -1.1}, {30.6, -2.4}, {37, -1.7}, {42, 0.6}, {45, 3}},
            .lowerLid = {{17.4, 4.1}, {19.8, 4.7}, {24, 5.1}, {31, 6.1}, {37.4, 5.8}, {42.2, 4.5}, {45, 3.1}},
            .crease = {{15, 2.6}, {19.4, -1}, {24, -3.6}, {31, -4.8}, {38, -4}, {44, -1.2}, {50, 3.4}},
            .irisCentre = {31.2, 1, -9.8},
            .irisRadius = 5.8,
            .irisOuter = rgb(0x583820),
            .irisInner = rgb(0x6C4420),
            .lashLength = 3.3,
        },
        .brows = {
            .top = {{10, -15}, {21, -17.2}, {33, -18.6}, {45, -17.8}, {56, -10.8}},
            .bottom = {{10, -8}, {21, -9.4}, {33, -11.2}, {45, -11.8}, {56, -8.4}},
            .hairs = 1700,
            .colour = rgb(0x211813),
        },
        .nose = {
            .form = {
                {{0, 14, -9.5}, {0, 36, -1}, 8.5, 12, 10},              // side walls
                {{0, 1, -5.5}, {0, 35, 13.5}, 5.4, 6.4, 8},             // bridge
                {{2, 38.5, 14.4}, {3.4, 40, 9}, 6.6, 6.6, 4},           // tip
                {{0, 44, 14}, {0, 47.4, 4}, 3.7, 3, 3},                 // column
                {{9, 41.4, 7.5}, {13, 42, 0.5}, 4.6, 5.7, 2.6},         // wings
            },
            .tip = {0, 38.5},
            .base = {0, 50.8},
            .wing = {15.8, 46.8},
            .nostril = {8.6, 46.6, 3.5, 1.3, 6, 0.5},
        },
        .lips = {
            .top = {{0, 65.2}, {3, 64.6}, {6.2, 64}, {12, 64.9}, {19.5, 66.8}, {28, 68.6}},
            .seam = {{0, 70.7}, {4, 70.4}, {8, 70}, {15, 70}, {22, 69.6}, {28, 68.7}},
            .bottom = {{0, 79.8}, {7.5, 79.4}, {15, 77.6}, {22, 73.6}, {28, 68.8}},
            .colour = rgb(0xA96F62),
            .fullness = 0.85,
        },
        .stubble = 42000,
        .hair = shortHair(),
        .figure = {
            .outline = {{0, 40, -92}, {46, 46, -92}, {55, 75, -92}, {54, 104, -92}, {57, 128, -94}, {74, 146, -98},
                        {112, 162, -102}, {160, 180, -102}, {196, 225, -102}, {200, 340, -102}, {110, 380, -102},
                        {0, 385, -102}},
            .depths = {{0, 92, -38}, {0, 128, -42}, {0, 162, -46}, {34, 128, -55}, {0, 192, -38}, {56, 186, -48},
                       {120, 200, -58}, {0, 242, -20}, {76, 246, -22}, {145, 256, -48}, {0, 305, -10}, {76, 305, -10}},
            .reliefs = {
                {{28, 144, 32, 8, 115}, 3},             // the long muscles of the neck
                {{0, 139, 7, 9}, 3.5},                  // larynx
                {{0, 170, 9, 8}, -3},
            },
            .neckline = {{0, 181}, {24, 177}, {45, 164}, {57, 146}, {61, 124}},
            .collarWidth = 13,
            .cloth = rgb(0x39465E),
        },
        .backdrop = rgb(0xBFC5C9),
    };
}
// clang-format on

}  // namespace vizlume::portrait
