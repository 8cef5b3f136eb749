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

/// What lies on and around the eyes of `eyesImage`, where the detector is easily misled.
struct Scene {
    const char* name;
    double detected;
    void (*draw)(Canvas&);
    double lowest, highest;
};

void aFoldAbove(Canvas& canvas) {
    canvas.fill(Path::rect({90, 82, 270, 4}), Color{0x100808});  // darker than the lashes
}

void lashTipsAbove(Canvas& canvas) {
    // The lashes' roots are a thin dark line; above it they catch the light, and their tips are dark again.
    canvas.fill(Path::rect({90, 96, 270, 4}), Color{0x907060});
    canvas.fill(Path::rect({90, 88, 270, 8}), Color{0x100808});
}

void darkIrises(Canvas& canvas) {
    // As dark as the lashes, and reaching into them: there is no edge to read above them.
    canvas.fill(Path::circle({150, 108}, 16), Color{0x201010});
    canvas.fill(Path::circle({300, 108}, 16), Color{0x201010});
}

void aCatchlight(Canvas& canvas) {
    darkIrises(canvas);
    canvas.fill(Path::circle({156, 104}, 3), Color{0xFFFFFF});
    canvas.fill(Path::circle({306, 104}, 3), Color{0xFFFFFF});
}

void inShadow(Canvas& canvas) {
    canvas.fill(Path::rect({0, 0, 450, 200}), Color{0x000000, 0.8});
}

TEST(LashLine, TakesTheDarkEdgeNextToTheEyeForTheLashLine) {
    const Scene scenes[] = {
        {"a fold darker than the lashes above them", 104, aFoldAbove, 97, 100},
        {"lit lashes with dark tips", 104, lashTipsAbove, 97, 100},
        {"irises as dark as the lashes, the points on them", 106, darkIrises, 97, 100},
        {"a light in the iris", 106, aCatchlight, 97, 100},
        {"an eye in deep shadow", 104, inShadow, 97, 100},
        {"a fold, with the points already on the lashes", 99, aFoldAbove, 97, 99},
    };
    for (const auto& [name, detected, draw, lowest, highest] : scenes) {
        Bitmap image = eyesImage(0x201010);
        Canvas canvas(image);
        draw(canvas);
        const FacePoints found = withUpperLidsOnLashLine(eyes(detected), image);
        for (const int landmark : kUpperLids) {
            EXPECT_GE(found[landmark].y, lowest - 0.01) << name << " " << landmark;
            EXPECT_LE(found[landmark].y, highest + 0.01) << name << " " << landmark;
        }
    }
}

TEST(LashLine, FollowsAnArchedLid) {
    // The lashes and the white below them follow an arch 12 high over the eye's width; the detector has put the
    // middle points 5 below it, on the white.
    const auto arch = [](double x, double left) { return 110 - 48 * (x - left) / 100 * (1 - (x - left) / 100); };
    Bitmap image(450, 200, makePixel(0xD0A080));
    Canvas canvas(image);
    for (const double left : {100.0, 250.0}) {
        for (double x = left - 10; x < left + 110; x += 1) {
            const double top = std::min(arch(x, left), 110.0);
            canvas.fill(Path::rect({x, top - 6, 1, 6}), Color{0x201010});
            canvas.fill(Path::rect({x, top, 1, 118 - top}), Color{0xF0F0F0});
        }
    }
    FacePoints points = eyes(0);
    for (const int landmark : kUpperLids) {
        const double left = landmark < 40 ? 100 : 250;
        points[landmark].y = arch(points[landmark].x, left) + 5;
    }
    const FacePoints found = withUpperLidsOnLashLine(points, image);
    for (const int landmark : kUpperLids) {
        const double lashLine = arch(points[landmark].x, landmark < 40 ? 100 : 250);
        EXPECT_GE(found[landmark].y, lashLine - 3) << landmark;
        EXPECT_LE(found[landmark].y, lashLine) << landmark;
    }
}

}  // namespace
}  // namespace vizlume
