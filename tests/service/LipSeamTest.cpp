/*
 * Paints flat horizontal bands as a mouth, places the lip landmarks where a detector might put
 * them, and checks the heights to which `withLipSeamFound` moves them. The tests cover closed lips
 * against visible teeth, teeth of difficult shades, and a mouth placed too low as a whole. Only
 * heights are compared, since the bands run across the full image and the lip points share x =
 * 200.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/Canvas.h"
#include "service/LipSeam.h"

namespace vizlume {
namespace {

// A stripe above the dark line is teeth and has to stay between the lip lines, so the upper line
// goes to its top at 186. A stripe below the dark line is lower lip, so both lines close on 201.
// The pale lip and the teeth have almost the same colour, so colour alone cannot tell them apart.
TEST(LipSeam, ClosesLipsOnTheirDarkLineButLeavesTeethBetweenThem) {
    // On a face 400 wide the dark line is at 201, and the detector took the stripe beside it for the opening, or put
    // both inner lip lines on its middle.
    const struct {
        const char* name;
        Rgb stripe;
        int top, bottom;
        bool together;
        double upperLine;
    } cases[] = {
        {"a bright lower lip", 0xF0A0A8, 203, 216, false, 201},
        {"a pale lower lip, the lines together on it", 0xE8E0D8, 203, 209, true, 201},
        {"teeth", 0xE8E0D0, 186, 200, false, 186},
        {"teeth, the lines together on them", 0xE8E0D0, 186, 200, true, 186},
    };
    for (const auto& [name, stripe, top, bottom, together, upperLine] : cases) {
        Bitmap image(400, 400, makePixel(0xB06060));
        Canvas(image).fill(Path::rect({0, double(top), 400, double(bottom - top)}), Color{stripe});
        Canvas(image).fill(Path::rect({0, 200, 400, 3}), Color{0x301010});
        FacePoints points;
        points[kLandmarkRightJawEnd] = {400, 0};
        // With `together`, both inner lines start in the middle of the stripe. For the pale lip
        // that is 206, from where both must rise to 201; for the teeth it is 193, from where they
        // must part to 186 and 201.
        const double middle = (top + bottom) / 2.0;
        for (const int landmark : {50, 51, 52}) points[landmark] = {200, top - 14.0};
        for (const int landmark : {61, 62, 63}) points[landmark] = {200, together ? middle : top};
        for (const int landmark : {65, 66, 67}) points[landmark] = {200, together ? middle : bottom - 2.0};
        for (const int landmark : {56, 57, 58}) points[landmark] = {200, bottom + 20.0};

        const FacePoints found = withLipSeamFound(points, image);
        for (const int landmark : {61, 62, 63}) EXPECT_NEAR(found[landmark].y, upperLine, 1.5) << name;
        for (const int landmark : {65, 66, 67}) EXPECT_NEAR(found[landmark].y, 201, 1.5) << name;
    }
}

TEST(LipSeam, OpensOnTeethOfAnyShadeAndNotOnAShineOfTheLowerLip) {
    // Bands down a face 400 wide, from the upper lip to the lower one, with the detector's inner lip lines.
    struct Band {
        Rgb color;
        int from;
    };
    // In the first case the teeth, 0x5A4030, have less red but more green than the upper lip,
    // 0x82353A, so a search for something brighter than the lip would not be enough.
    const struct {
        const char* name;
        std::vector<Band> bands;
        double upperInner, lowerInner;
        double upperLine, lowerLine;
    } cases[] = {
        {"shaded yellow teeth, darker than the lips, the lines together under them",
         {{0x82353A, 170}, {0x4D1F0F, 190}, {0x5A4030, 193}, {0x2F0A03, 199}, {0xD9777E, 204}},
         201,
         201,
         193,
         201.5},
        {"teeth under the upper lip's shadow, the lines together on them",
         {{0xC06070, 170}, {0x842C2C, 188}, {0xBF9C83, 191}, {0x953F27, 200}, {0xC3656F, 203}},
         196,
         196,
         191,
         201.5},
        {"teeth over the lower lip, the lower line on a shine further down",
         {{0x6B4636, 170}, {0x5C3A1A, 190}, {0xBEA39A, 193}, {0x633D0D, 199}, {0xD6BCB4, 208}, {0x906040, 222}},
         192,
         212,
         193,
         200},
    };
    for (const auto& [name, bands, upperInner, lowerInner, upperLine, lowerLine] : cases) {
        Bitmap image(400, 400, makePixel(0xC08070));
        for (size_t i = 0; i < bands.size(); ++i) {
            // A band ends where the next one begins, and the last ends at 250, just below the
            // outer lower lip at 248.
            const int to = i + 1 < bands.size() ? bands[i + 1].from : 250;
            Canvas(image).fill(Path::rect({0, double(bands[i].from), 400, double(to - bands[i].from)}),
                               Color{bands[i].color});
        }
        FacePoints points;
        points[kLandmarkRightJawEnd] = {400, 0};
        for (const int landmark : {50, 51, 52}) points[landmark] = {200, 172};
        for (const int landmark : {61, 62, 63}) points[landmark] = {200, upperInner};
        for (const int landmark : {65, 66, 67}) points[landmark] = {200, lowerInner};
        for (const int landmark : {56, 57, 58}) points[landmark] = {200, 248};

        const FacePoints found = withLipSeamFound(points, image);
        // The tolerance rules out the shadow over the teeth: in the first case it begins at 190,
        // while the upper line has to end between 191.5 and 194.5.
        for (const int landmark : {61, 62, 63}) EXPECT_NEAR(found[landmark].y, upperLine, 1.5) << name;
        for (const int landmark : {65, 66, 67}) EXPECT_NEAR(found[landmark].y, lowerLine, 2) << name;
    }
}

TEST(LipSeam, MovesAMouthALipTooLowOntoTheSeam) {
    // Closed lips on a face 400 wide: the upper lip from 170, the seam at 185, a pale lower lip and the shadow under
    // it at 205. The detector may take the lower lip for the upper one and the shadow for the seam.
    const struct {
        const char* name;
        double top, inner, bottom;
        // The three heights need different moves: for the mouth a lip too low, 18 up at the top,
        // 20 at the seam and 24 at the bottom. Shifting everything by 20 would leave the bottom at
        // 210, outside 206 give or take 2.
        double topFound, bottomFound;
    } cases[] = {
        {"on the lips", 170, 186, 206, 170, 206},
        {"a lip too low", 190, 206, 230, 172, 206},
        {"half a lip too low", 180, 196, 218, 171, 206},
    };
    for (const auto& [name, top, inner, bottom, topFound, bottomFound] : cases) {
        Bitmap image(400, 400, makePixel(0xC08878));
        Canvas(image).fill(Path::rect({0, 170, 400, 15}), Color{0xB05058});
        Canvas(image).fill(Path::rect({0, 185, 400, 3}), Color{0x301010});
        Canvas(image).fill(Path::rect({0, 188, 400, 17}), Color{0xD09890});
        Canvas(image).fill(Path::rect({0, 205, 400, 2}), Color{0x907060});
        FacePoints points;
        points[kLandmarkRightJawEnd] = {400, 0};
        for (const int landmark : {49, 50, 51, 52, 53}) points[landmark] = {200, top};
        // The mouth corners 48, 54, 60 and 64 start with the inner lines and have to reach the
        // seam as well.
        for (const int landmark : {48, 54, 60, 61, 62, 63, 64, 65, 66, 67}) points[landmark] = {200, inner};
        for (const int landmark : {55, 56, 57, 58, 59}) points[landmark] = {200, bottom};

        const FacePoints found = withLipSeamFound(points, image);
        for (const int landmark : {49, 50, 51, 52, 53}) EXPECT_NEAR(found[landmark].y, topFound, 2.5) << name;
        for (const int landmark : {48, 54, 60, 61, 62, 63, 64, 65, 66, 67}) {
            EXPECT_NEAR(found[landmark].y, 186, 1.5) << name << ' ' << landmark;
        }
        for (const int landmark : {55, 56, 57, 58, 59}) EXPECT_NEAR(found[landmark].y, bottomFound, 2) << name;
    }
}

}  // namespace
}  // namespace vizlume
