#include <gtest/gtest.h>

#include "platform/Canvas.h"
#include "service/LashLine.h"

namespace vizlume {
namespace {

constexpr int kUpperLids[] = {37, 38, 43, 44};

/// Two eyes 100 wide on skin, their lashes a dark band from 96 to 102 above the white of the eye.
FacePoints eyes(double upperLidY) {
    FacePoints points;
    points[36] = {100, 110};
    points[39] = {200, 110};
    points[42] = {250, 110};
    points[45] = {350, 110};
    for (const int landmark : kUpperLids) points[landmark] = {0, upperLidY};
    points[37].x = 133;
    points[38].x = 166;
    points[43].x = 283;
    points[44].x = 316;
    return points;
}

Bitmap eyesImage(Rgb lashes) {
    Bitmap image(450, 200, makePixel(0xD0A080));
    Canvas(image).fill(Path::rect({90, 102, 270, 20}), Color{0xF0F0F0});
    Canvas(image).fill(Path::rect({90, 96, 270, 6}), Color{lashes});
    return image;
}

TEST(LashLine, LiftsTheUpperLidsOntoTheLashesAndNoFarther) {
    const struct {
        const char* name;
        double detected;
        Rgb lashes;
        double lowest, highest;  ///< where the points may end
    } cases[] = {
        {"on the white, below the lashes", 104, 0x201010, 97, 100},
        {"on the lashes", 99, 0x201010, 97, 99},
        {"above them", 95, 0x201010, 95, 95},
        {"far below them: only a little", 112, 0x201010, 100, 100},
        {"lashes as light as the lid: nothing to go by", 104, 0xC09070, 104, 104},
    };
    for (const auto& [name, detected, lashes, lowest, highest] : cases) {
        const FacePoints found = withUpperLidsOnLashLine(eyes(detected), eyesImage(lashes));
        for (const int landmark : kUpperLids) {
            EXPECT_GE(found[landmark].y, lowest - 0.01) << name << " " << landmark;
            EXPECT_LE(found[landmark].y, highest + 0.01) << name << " " << landmark;
            EXPECT_EQ(found[landmark].x, eyes(detected)[landmark].x) << name;
        }
        for (const int other : {36, 39, 42, 45, 0, 48}) EXPECT_EQ(found[other], eyes(detected)[other]) << name;
    }
}

}  // namespace
}  // namespace vizlume
