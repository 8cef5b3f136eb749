#include <gtest/gtest.h>

#include "platform/Canvas.h"
#include "service/LipSeam.h"

namespace vizlume {
namespace {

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

}  // namespace
}  // namespace vizlume
