/*
 * Samples the skin images at chosen texture coordinates and checks how opaque or bright they are
 * there.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "geometry/FaceMask.h"
#include "geometry/FaceVertices.h"
#include "platform/Assets.h"

namespace vizlume {
namespace {

Pixel pixelAt(const Bitmap& image, Point uv) {
    // The cast rounds down, so 0.45 of a width of 100 is column 45. A coordinate has to stay below
    // 1, as 1 would name the column after the last.
    return image.pixel(static_cast<int>(uv.x * image.width()), static_cast<int>(uv.y * image.height()));
}

TEST(SkinImages, NothingShowsThroughAnOpenMouthAndTheTeethReachTheirBitingEdges) {
    const Bitmap depth = loadBitmap("skin/tang_inner.png");
    EXPECT_TRUE(std::ranges::all_of(depth.pixels(), [](Pixel pixel) { return alphaOf(pixel) == 255; }));
    // The lips never bare more of a quad than this rim.
    EXPECT_GT(greenOf(pixelAt(loadBitmap("skin/tang_upper.png"), {0.45, 0.92})), 160);
    EXPECT_GT(greenOf(pixelAt(loadBitmap("skin/tang_bottom.png"), {0.46, 0.12})), 130);
}

TEST(SkinImages, AgeMarksTheSkinAndSparesTheEyesAndTheBackground) {
    const Bitmap mask = loadBitmap("skin/simulationAgingMask.png");
    const std::vector<double> uv = loadFaceMask();
    const auto cover = [&](int vertex) { return alphaOf(pixelAt(mask, {uv[2 * vertex], uv[2 * vertex + 1]})); };

    for (const int vertex : kBackground) EXPECT_EQ(cover(vertex), 0) << vertex;
    for (const Side side : kSides) {
        EXPECT_EQ(cover(onSide(side, kEyeCentre)), 0);
        int deepest = 0;
        // Cover may differ from vertex to vertex, so the strongest on each side is what has to lie
        // between the two bounds.
        for (const int vertex : kCheek) deepest = std::max(deepest, cover(onSide(side, vertex)));
        EXPECT_GT(deepest, 70);
        EXPECT_LT(deepest, 210) << "the face's own skin must show through";
    }
}

}  // namespace
}  // namespace vizlume
