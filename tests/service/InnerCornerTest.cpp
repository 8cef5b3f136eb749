#include <cmath>

#include <gtest/gtest.h>

#include "platform/Canvas.h"
#include "service/InnerCorner.h"

namespace vizlume {
namespace {

constexpr double kAxis = 110;

/// The upper lid arches 12 above the eye's axis, the lower one 6 below it, between the corners at x `from` and `to`.
double upperLid(double x, double from, double to) {
    const double t = (x - from) / (to - from);
    return kAxis - 48 * t * (1 - t);
}
double lowerLid(double x, double from, double to) {
    const double t = (x - from) / (to - from);
    return kAxis + 24 * t * (1 - t);
}

/// Two eyes on skin: the one on the left runs from 100 to 200, the one on the right from 350 to 250 (its inner corner
/// on the left). Each is white between its lids, under a band of lashes.
Bitmap eyesImage() {
    Bitmap image(450, 200, makePixel(0xD0A080));
    Canvas canvas(image);
    for (const auto& [outer, inner] : {std::pair{100.0, 200.0}, {350.0, 250.0}}) {
        const double from = std::min(outer, inner);
        const double to = std::max(outer, inner);
        for (double x = from; x < to; x += 1) {
            const double top = upperLid(x + 0.5, from, to);
            canvas.fill(Path::rect({x, top - 6, 1, 6}), Color{0x201010});
            canvas.fill(Path::rect({x, top, 1, lowerLid(x + 0.5, from, to) - top}), Color{0xF0F0F0});
        }
    }
    return image;
}

/// The detector's points on those eyes, with the inner corners `short` of where the white ends.
FacePoints eyes(double shortOfCorner) {
    FacePoints points;
    const auto place = [&](int outer, int upperOuter, int upperInner, int inner, int lowerInner, int lowerOuter,
                           double outerX, double innerX) {
        const double from = std::min(outerX, innerX);
        const double to = std::max(outerX, innerX);
        const double third = (innerX - outerX) / 3;
        points[outer] = {outerX, kAxis};
        points[inner] = {innerX - (innerX > outerX ? shortOfCorner : -shortOfCorner), kAxis};
        for (const auto& [upper, lower, x] :
             {std::tuple{upperOuter, lowerOuter, outerX + third}, {upperInner, lowerInner, outerX + 2 * third}}) {
            points[upper] = {x, upperLid(x, from, to)};
            points[lower] = {x, lowerLid(x, from, to)};
        }
    };
    place(36, 37, 38, 39, 40, 41, 100, 200);
    place(45, 44, 43, 42, 47, 46, 350, 250);
    return points;
}

TEST(InnerCorner, MovesAnInnerCornerOutUntilTheOpeningHoldsTheWhite) {
    // The detected corners lie 8 inside the white, where the lines to the lids' nearest points cut across it.
    const FacePoints detected = eyes(8);
    const FacePoints found = withInnerCornersReached(detected, eyesImage());
    EXPECT_NEAR(found[39].x, 200, 3);
    EXPECT_NEAR(found[42].x, 250, 3);
    for (const int corner : {39, 42}) EXPECT_NEAR(found[corner].y, kAxis, 0.01) << corner;
    for (int landmark = 0; landmark < kLandmarkCount; ++landmark) {
        if (landmark != 39 && landmark != 42) {
            EXPECT_EQ(found[landmark], detected[landmark]) << landmark;
        }
    }
}

TEST(InnerCorner, LeavesCornersThatTheWhiteGivesNoCauseToMove) {
    const struct {
        const char* name;
        double shortOfCorner;
        void (*draw)(Canvas&);
    } cases[] = {
        {"the corners where the white ends", 0, [](Canvas&) {}},
        {"the corners a little beyond it", -3, [](Canvas&) {}},
        {"skin beside the nose as light as the white, running on from it", 8,
         [](Canvas& canvas) {
             canvas.fill(Path::rect({190, 100, 70, 10}), Color{0xF0F0F0});
         }},
        {"lids as light as the white: nothing to go by", 8,
         [](Canvas& canvas) {
             canvas.fill(Path::rect({0, 0, 450, 200}), Color{0xF0F0F0});
         }},
    };
    for (const auto& [name, shortOfCorner, draw] : cases) {
        Bitmap image = eyesImage();
        Canvas canvas(image);
        draw(canvas);
        const FacePoints detected = eyes(shortOfCorner);
        const FacePoints found = withInnerCornersReached(detected, image);
        for (const int corner : {39, 42}) EXPECT_EQ(found[corner], detected[corner]) << name << " " << corner;
    }
}

}  // namespace
}  // namespace vizlume
