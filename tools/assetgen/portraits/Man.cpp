/*
 * Describes one sitter entirely as data: the head, its features, hair, clothing and backdrop. The
 * drawing code and the landmark record both read these same curves, so a change here moves the
 * picture and its landmarks together. shortHair builds the hairstyle from guide curves and four
 * kinds of tress, and man places it in the Person that it returns.
 */
#include "tools/assetgen/portraits/Person.h"

namespace vizlume {
namespace {

// clang-format off
/// Short at the sides, longer on top and brushed up and across from a parting on the image's right.
Hairstyle shortHair() {
    // Each guide runs from its root near the crown down the side of the head, and the three follow
    // one another from the front to the back, with z falling from about -25 to -76.
    const std::vector<Curve> rightSide = {
        {{42, -70, -25}, {51, -52, -25}, {56, -34, -26}, {63, -13, -40}, {63.5, 30, -42}},
        {{52, -84, -48}, {64, -62, -48}, {68, -40, -50}, {69, -16, -58}, {66, 22, -58}},
        {{54, -92, -76}, {70, -68, -76}, {75, -44, -76}, {74, -22, -76}, {70, -2, -76}},
    };
    // Derived by mirroring, so an edit to the right side carries over and the two cannot drift
    // apart.
    std::vector<Curve> leftSide;
    for (const Curve& guide : rightSide) leftSide.push_back(guide.mirrored());
    // The roots follow the hairline from the image's left to its right. Every guide ends further
    // left, higher or lower, and further back than it starts, which gives the sweep across; the
    // one rooted at x = 24, for instance, ends at x = -20.
    const std::vector<Curve> top = {
        {{-48, -54, -24}, {-56, -62, -29}, {-64, -62, -40}, {-71, -54, -57}},
        {{-31, -61, -15}, {-43, -76, -17}, {-56, -85, -34}, {-66, -80, -62}},
        {{-2, -59, -6}, {-14, -81, -8}, {-30, -99, -26}, {-48, -102, -70}},
        {{24, -62, -12}, {16, -84, -12}, {1, -104, -28}, {-20, -115, -70}},
        {{45, -60, -24}, {43, -81, -24}, {31, -101, -40}, {10, -115, -72}},
        {{53, -56, -32}, {58, -74, -42}, {54, -93, -58}, {36, -108, -78}},
    };

    // Three hairs on each of 4200 locks make 12600 hairs for each side. The small length is what
    // makes them look cropped, while the wide root spread keeps the whole side covered.
    const Tress cropped = {.locks = 4200, .hairsPerLock = 3, .lockWidth = 1.6, .rootSpread = 0.92, .length = 0.09,
                           .unrest = 3.4, .edgeFade = 0.7, .weight = 0.8};
    const Tress body = {.locks = 4000, .hairsPerLock = 2, .lockWidth = 2.5, .rootSpread = 0.7, .length = 0.45,
                        .unrest = 2.5, .rootFade = 9, .shade = 0.7, .weight = 0.6};
    // Few locks with many hairs each, 420 * 11 = 4620, read as separate tufts, against the 4000 *
    // 2 = 8000 hairs of the body, which form an even layer beneath them.
    const Tress tufts = {.locks = 420, .hairsPerLock = 11, .lockWidth = 1.8, .rootSpread = 0.55, .length = 0.65,
                         .unrest = 5.5, .rootFade = 12};
    const Tress flyaways = {.locks = 700, .hairsPerLock = 1, .rootSpread = 0.7, .length = 0.5, .unrest = 10,
                            .shade = 1.5, .weight = 0.6};
    // The order counts, since Hair lays each tress over those before it: the sides come first, the
    // top falls over them, and the flyaways stay visible on the outside. Hair also seeds each
    // tress by its position, so inserting one in the middle reshuffles all that follow, and the
    // two sides get different hairs although their guides mirror each other.
    return {
        .dark = rgb(0x17110E),
        .light = rgb(0x382A20),
        .inFront = {cropped.along(leftSide), cropped.along(rightSide), body.along(top), tufts.along(top),
                    flyaways.along(top)},
    };
}

}  // namespace

// Paired features are given once, for the image's right, and run from the centre line outward; the
// users of these curves mirror them. Some curves must agree with each other. Both lids span x =
// 17.6 to 44, because the lashes of the lower lid take their x from the ends of the upper one. The
// three lip curves meet near (28, 67.7), the corner of the mouth, beyond which the beard may grow.
// The outline has to end at the chin on the centre line, since the landmarks take the chin's
// height from its last point.
Person man() {
    // Some values act through code elsewhere. The nose tip at y = 38.5 also spaces the bridge
    // landmarks, at 0, 12.8, 25.7 and 38.5. A lash length of 2.8 scales the weight of the lower
    // lashes by 2.8 / 6, about 0.47, as well as their length. The 90000 of stubble are tries, of
    // which many are rejected. The first tint covers the same mark as the shared cheek colour in
    // Head.cpp, so the two should move together.
    return {
        .name = "model02",
        .outline = {{0, -105, -75}, {36, -97, -75}, {62, -72, -75}, {70, -35, -73}, {67.8, 0, -70}, {67.2, 26, -68},
                    {64.4, 52, -65}, {58.6, 76, -58}, {46.5, 95, -44}, {31, 109, -28}, {16.5, 116.4, -19},
                    {0, 118, -16}},
        .reliefs = {
            {{24, -13, 20, 6.5}, 2.6},                              // brow ridge
            {{0, -28, 34, 6}, -0.5},
            {{35, 42, 14, 14}, 1.2},                                // cheeks
            {{47, 54, 18, 10, -65}, -2},                            // the hollows beside them
            {{28, 55, 12, 2.8, 56, 1.5}, -0.9},                     // smile lines
            {{32.5, 51, 13, 5, 56, 1.5}, 0.9},
            {{31, -6.5, 14, 3, 6, 1}, 1},                           // heavy lids
            {{10, 104, 12, 9}, 2.2},                                // a square chin
            {{0, -37, 30, 1.3, 0, 1}, -0.12},                       // lines on the forehead
            {{0, -46, 26, 1.3, 0, 1}, -0.08},
        },
        .complexion = {
            .colour = rgb(0xC69C82),
            .weathering = 1.7,
            .gloss = 0.75,
            .freckles = 260,
            .moles = {{43, 38, 0.55}},
            .tints = {
                {{39, 35, 19, 16, -20}, {0.95, 1.0, 0.99}},         // less colour in the cheeks
                {{31, 3, 17, 10}, {0.86, 0.85, 0.85}},              // deep-set eyes
                {{28, 55, 13, 2.6, 56, 1.5}, {0.86, 0.83, 0.82}},   // smile lines
                {{49, 5, 4, 0.5, 22}, {0.86, 0.82, 0.81}},          // crow's feet
                {{30, 12.5, 10, 0.7, 10, -2}, {0.9, 0.87, 0.86}},
            },
        },
        .eyes = {
            .upperLid = {{17.6, 4}, {20.2, 1.9}, {24.4, -0.9}, {30.6, -2}, {36.4, -1.3}, {41, 0.8}, {44, 3.2}},
            .lowerLid = {{17.6, 4.1}, {20, 4.7}, {24, 5}, {31, 5.8}, {36.8, 5.6}, {41.2, 4.6}, {44, 3.3}},
            .crease = {{15, 2.6}, {19.4, -0.8}, {24, -3.1}, {31, -4}, {37.4, -3}, {43, -0.3}, {49, 4}},
            .irisCentre = {30.7, 1, -10.2},
            .irisRadius = 5.95,
            .irisOuter = rgb(0x3A2718),
            .irisInner = rgb(0x4A2E18),
            .lashLength = 2.8,
        },
        .brows = {
            .top = {{11, -15}, {21, -17.2}, {33, -18.6}, {45, -17.6}, {54, -12.6}},
            .bottom = {{11, -8}, {21, -9.4}, {33, -11.2}, {45, -11}, {54, -8.4}},
            .hairs = 2300,
            .colour = rgb(0x211813),
        },
        .nose = {
            .height = {{-18, 0}, {-12, 0.3}, {-5, 2}, {3, 5.6}, {13, 11}, {24, 15.4}, {35, 17.6}, {42, 14},
                       {47, 5}, {50, 0.5}, {52, 0}},
            .width = {{-15, 11}, {2, 8.4}, {14, 9.4}, {26, 10.2}, {40, 11.6}},
            .cartilage = {
                {{2, 38.5, 14}, {4, 39, 8}, 6.6, 6.6, 5},           // tip
                {{0, 44, 13}, {0, 47.4, 4}, 3.7, 3.2, 4},           // column
                {{7.5, 41.2, 8.5}, {12.8, 42.2, 0}, 4.6, 5.4, 4},   // wings
            },
            .tip = {0, 38.5},
            .base = {0, 50.8},
            .wing = {15.8, 46.8},
            .nostril = {8.6, 46.4, 3.6, 1.45, -4, 0.7},
        },
        .lips = {
            .top = {{0, 64.8}, {3, 64.2}, {6.2, 63.6}, {12, 64.5}, {19.5, 66.3}, {28, 67.6}},
            .seam = {{0, 70.7}, {4, 70.4}, {8, 70}, {15, 69.8}, {22, 69}, {28, 67.7}},
            .bottom = {{0, 79.8}, {7.5, 79.2}, {15, 76.8}, {22, 72.2}, {28, 67.8}},
            .colour = rgb(0xA67264),
            .fullness = 0.72,
        },
        .stubble = 90000,
        .hair = shortHair(),
        .figure = {
            .outline = {{0, 40, -92}, {46, 46, -92}, {55, 75, -92}, {54, 104, -92}, {57, 128, -94}, {74, 146, -98},
                        {112, 162, -102}, {160, 180, -102}, {196, 225, -102}, {204, 340, -102}, {204, 430, -102},
                        {110, 480, -102}, {0, 485, -102}},
            .depths = {{0, 92, -46}, {0, 128, -49}, {0, 162, -50}, {34, 128, -62}, {0, 192, -38}, {56, 186, -48},
                       {120, 200, -58}, {0, 242, -20}, {76, 246, -22}, {145, 256, -48}, {0, 305, -10}, {76, 305, -10},
                       {0, 390, -12}, {76, 390, -14}},
            .reliefs = {
                {{28, 144, 32, 8, 115}, 3},                         // the long muscles of the neck
                {{0, 139, 7, 9}, 3.5},                              // larynx
                {{0, 170, 9, 8}, -3},
            },
            .neckline = {{0, 181}, {20, 178}, {41, 167}, {55, 149}, {58, 139}, {62, 133}, {72, 131}},
            .collarWidth = 13,
            .cloth = rgb(0x39465E),
        },
        .backdrop = rgb(0xBFC5C9),
    };
}
// clang-format on

}  // namespace vizlume
