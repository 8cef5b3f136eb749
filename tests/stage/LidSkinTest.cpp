#include <algorithm>
#include <array>

#include <gtest/gtest.h>

#include "stage/LidSkin.h"

namespace vizlume {
namespace {

TEST(LidSkin, FadesToNothingAtItsEndColumnsAndIsWholeBetween) {
    // Plain skin with a dark brow band, so that smoothing along the rows has something to carry.
    Bitmap texture(120, 60, makePixel(0xC09070));
    std::span<Pixel> pixels = texture.mutablePixels();
    for (int y = 0; y < 8; ++y) std::fill_n(pixels.begin() + y * texture.width(), texture.width(), makePixel(0x302010));
    std::array<LidCover, kLidSkinColumns> covers;
    for (int column = 0; column < kLidSkinColumns; ++column) {
        const double x = 10 + 15.0 * column;
        covers[column] = {.from = {x, 2},
                          .to = {x, 30},
                          .drawnFrom = {x, 2},
                          .drawnTo = {x, 40},
                          .opacity = 1,
                          .skinFrom = 0,
                          .grainFrom = {x, 58},
                          .grainTo = {x, 32}};
    }
    const TexturedMesh skin =
        smoothLidSkin(texture, covers, 8, Colour{200, 150, 120}, 0.5, SkinGrain(texture, texture.rect()));
    ASSERT_FALSE(skin.texture.empty());
    const Bitmap& drawn = skin.texture;
    int mostAtEnds = 0, mostInside = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (const int x : {0, drawn.width() - 1}) mostAtEnds = std::max(mostAtEnds, alphaOf(drawn.pixel(x, y)));
        mostInside = std::max(mostInside, alphaOf(drawn.pixel(drawn.width() / 2, y)));
    }
    // Anything at the ends would show as an edge against the skin it lies on.
    EXPECT_EQ(mostAtEnds, 0);
    EXPECT_EQ(mostInside, 255);
}

}  // namespace
}  // namespace vizlume
