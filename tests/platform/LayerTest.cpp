/*
 * Draws small layer trees into bitmaps in memory and compares single pixels or whole pictures with
 * values worked out by hand. Each layer test builds its own root, adds layers with a box, a stroke
 * or a mesh, and rasterises the root over a fixed area, so that positions, scales, alphas, masks,
 * caches and filters are judged by what they do to the picture. The last tests do the same for
 * colour transforms and for shaped text.
 */
#include <set>

#include <gtest/gtest.h>

#include "platform/Layer.h"
#include "platform/Numbers.h"
#include "platform/TextField.h"

namespace vizlume {
namespace {

constexpr PixelRect kArea{0, 0, 40, 40};
constexpr Rgb kRed = 0xFF0000;

Layer& addBox(Layer& parent, const Rect& box, const Paint& paint = Color{kRed}) {
    Layer& layer = parent.add();
    layer.drawing().fill(Path::rect(box), paint);
    return layer;
}

int alphaAt(const Layer& layer, int x, int y) {
    return alphaOf(layer.rasterised(kArea).pixel(x, y));
}

TEST(Layer, TransformsAndAlphasNest) {
    Layer root;
    Layer& group = root.add();
    group.setPosition(30, 10);
    group.setRotation(90);
    group.setScale(2);
    group.setAlpha(0.5);
    // A point (x, y) of the box lands at (30 - 2y, 10 + 2x): scaled, turned by 90 degrees, then
    // moved. The box thus covers x 20 to 30 and y 10 to 30, and stage point (26, 14) is its (2,
    // 2).
    Layer& box = addBox(group, {0, 0, 10, 5});
    box.setAlpha(1.3);
    EXPECT_NEAR(group.bounds().x, 20, 1e-9);
    EXPECT_NEAR(group.height(), 20, 1e-9);
    EXPECT_NEAR(box.fromStage({26, 14}).y, 2, 1e-9);
    // The box's alpha of 1.3 counts as 1, so the group's 0.5 alone gives 128.
    EXPECT_NEAR(alphaAt(root, 21, 29), 128, 1);
    EXPECT_EQ(alphaAt(root, 19, 29), 0);

    group.setVisible(false);
    EXPECT_EQ(alphaAt(root, 21, 29), 0);
    EXPECT_EQ(alphaAt(group, 9, 4), 255) << "a layer's own look plays no part when it is rasterised itself";
}

TEST(Layer, AHintedFrameIsSharpAndEquallyThickAllRoundAtAnyScale) {
    // The stroke is 2 wide, so the scales make it 0.4, 0.94, 2 and 2.66 pixels; hinting rounds
    // that to whole pixels, with 1 as the least.
    for (const auto& [scale, thickness] : {std::pair{0.2, 1}, {0.47, 1}, {1.0, 2}, {1.33, 3}}) {
        Layer root;
        Layer& frame = root.add();
        frame.setScale(scale);
        frame.setPosition(5.3, 5.6);
        frame.drawing().stroke(Path::rect({0, 0, 21.5, 21.5}), {.width = 2, .color = {kRed}, .hinted = true});
        std::multiset<int> alphas;
        for (int i = 0; i < kArea.width; ++i) {
            // One row and one column through the inside of the frame. Each crosses two sides,
            // which makes four crossings of `thickness` opaque pixels.
            alphas.insert({alphaAt(root, i, toInt(5.6 + 10 * scale)), alphaAt(root, toInt(5.3 + 10 * scale), i)});
        }
        EXPECT_EQ(alphas.count(255), 4 * thickness) << scale;
        // Any pixel that is neither empty nor opaque would be a blurred edge, and would be missing
        // from this sum.
        EXPECT_EQ(alphas.count(0) + alphas.count(255), alphas.size()) << scale;
    }
}

TEST(Layer, AMaskIsSoftOnlyWhenBothAreCached) {
    for (const auto& [layerCached, maskCached, alpha] :
         {std::tuple{false, false, 255}, {true, false, 255}, {false, true, 255}, {true, true, 64}}) {
        Layer root;
        Layer& box = addBox(root, {0, 0, 40, 40});
        box.setCached(layerCached);
        box.mask().setCached(maskCached);
        EXPECT_EQ(alphaAt(root, 10, 10), 0) << "an empty mask";

        // Two triangles wound against each other, whose shared edge must not show.
        box.mask().drawing().drawMesh({Bitmap(1, 1, makePixel(0, 64)),
                                       {0, 0, 20.5, 0, 0, 20, 20.5, 20},
                                       {0, 1, 2, 1, 2, 3},
                                       std::vector(8, 0.0)});
        // These pixels lie along the diagonal from (20.5, 0) to (0, 20) that the two triangles
        // share. The mesh has alpha 64, which only a soft mask lets through; otherwise whatever it
        // covers shows in full.
        for (int i = 0; i < 20; ++i) EXPECT_NEAR(alphaAt(root, i, 19 - i), alpha, 1);
        EXPECT_EQ(alphaAt(root, 25, 10), 0);
        if (alpha == 255) {
            // The mesh ends at x = 20.5, halfway across this pixel.
            EXPECT_NEAR(alphaAt(root, 20, 10), 128, 2) << "an antialiased edge";
        }
    }
}

TEST(Layer, ACacheFollowsItsContentAndItsScale) {
    Layer root;
    Layer& group = root.add();
    group.setCached(true);
    Layer& box = addBox(group.add(), {0, 0, 10, 10});
    // Every look at a pixel draws the tree, so the cache is filled before the next change and a
    // stale one would show.
    EXPECT_EQ(alphaAt(root, 15, 5), 0);
    box.setX(10);
    EXPECT_EQ(alphaAt(root, 15, 5), 255);
    group.setScale(2);
    // The box now covers x 20 to 40 and y 0 to 20 on the stage.
    EXPECT_EQ(alphaAt(root, 35, 15), 255);
    box.setVisible(false);
    EXPECT_EQ(alphaAt(root, 35, 15), 0);
}

TEST(Layer, GradientsFollowTheirFrames) {
    const auto alphaOfGradient = [](Gradient::Kind kind, double width, double angle, int x, int y) {
        Layer root;
        addBox(root, {0, 0, 40, 40},
               Gradient{kind, {20.5, 20.5}, width, 10, angle, {{0, {kRed, 1}}, {255, {kRed, 0}}}});
        return alphaAt(root, x, y);
    };
    using enum Gradient::Kind;
    // The gradient is 20 wide around 20.5, so it runs from 10.5 to 30.5. The centre of pixel 25
    // lies three quarters along, where a quarter of the alpha is left: 64. A negative width runs
    // the other way.
    EXPECT_NEAR(alphaOfGradient(Linear, 20, 0, 25, 3), 64, 2);
    EXPECT_NEAR(alphaOfGradient(Linear, -20, 0, 25, 3), 191, 2);
    EXPECT_NEAR(alphaOfGradient(Linear, 20, toRadians(90), 3, 25), 64, 2);
    EXPECT_EQ(alphaOfGradient(Linear, 20, 0, 2, 20), 255);
    // The radii are 10 and 5: pixel 25 is 5 of 10 out, while pixel 26 below is 6 out and thus past
    // the end.
    EXPECT_NEAR(alphaOfGradient(Radial, 20, 0, 25, 20), 128, 2);
    EXPECT_EQ(alphaOfGradient(Radial, 20, 0, 20, 26), 0);
    EXPECT_EQ(alphaOfGradient(Radial, 0, 0, 25, 20), 0);
}

TEST(Layer, ABitmapFillIsNotRepeated) {
    Layer root;
    addBox(root, {0, 0, 40, 40}, BitmapPaint{Bitmap(5, 5, kWhite), {10, 12}});
    // Cropping from (-10, -12) puts the one copy at (10, 12) on an otherwise transparent picture.
    EXPECT_EQ(root.rasterised(kArea), Bitmap(5, 5, kWhite).cropped({-10, -12, 40, 40}));
}

TEST(Layer, ABlurIsABoxOfItsWidthAndSeesBeyondTheArea) {
    Layer root;
    addBox(root, {-1, 0, 1, 40}).setFilter(Blur{4, 0});
    const Bitmap row = root.rasterised({0, 20, 3, 1});
    // The box spans 4 pixels around the centre 0.5, from -1.5 to 2.5, and holds the whole ink
    // column at x -1 to 0: a quarter of 255. That column lies outside the area asked for.
    EXPECT_EQ(alphaOf(row.pixel(0, 0)), 64);
    EXPECT_EQ(alphaOf(row.pixel(1, 0)), 32) << "the box's end covers half of this pixel";
    EXPECT_EQ(alphaOf(row.pixel(2, 0)), 0);
}

TEST(Layer, AShadowLiesUnderItsLayer) {
    Layer root;
    addBox(root, {5, 5, 10, 10}).setFilter(DropShadow{{0, 3}, {0x0000FF, 0.5}, {}, 2});
    const Bitmap picture = root.rasterised(kArea);
    EXPECT_EQ(picture.pixel(10, 14), makePixel(kRed));
    // The shadow reaches 3 further down than the box, to y = 18, so rows 15 to 17 show it alone.
    EXPECT_EQ(picture.pixel(10, 17), makePixel(0x0000FF, 128));
    EXPECT_EQ(picture.pixel(10, 18), kTransparent);
}

TEST(Bitmap, ATransformChangesOnlyTheColoursOfItsOwnCopy) {
    const Bitmap original(1, 1, makePixel(0xFF3300, 85));
    // Red is 255 * 0.8 = 204, and blue 255 * 0.2 = 51; the alpha stays as it was.
    EXPECT_EQ(transformed(original, ColorTransform::tint(0x0033FF, 0.2)).pixel(0, 0), makePixel(0xCC3333, 85));
    // Each colour is doubled and lowered by 60, then clamped: 510 - 60 stops at 255, 102 - 60 is
    // 42, and 0 - 60 stops at 0.
    EXPECT_EQ(transformed(original, {2, -60, -60, -60}).pixel(0, 0), makePixel(0xFF2A00, 85));
    EXPECT_EQ(original.pixel(0, 0), makePixel(0xFF3300, 85));
}

TEST(Text, IsShapedAndHasOneHeightInEveryScript) {
    preferFontsFor("en");
    const auto field = [](const char* text) { return TextField(text, {.size = 48}); };
    EXPECT_LT(field("ببببب").width(), 3 * field("ب").width()) << "joined letters are narrower than lone ones";
    EXPECT_EQ(field("ที่").width(), field("ท").width()) << "marks stack on their letter";
    EXPECT_EQ(field("解析").width(), 2 * 48 + 4);
    EXPECT_EQ(field("ببببب").height(), field("Wait").height());
    // Only the top left corner is looked at. The dots sit too low to reach into it, so ink there
    // means that a letter comes first from the left.
    const auto hasTallInkFirst = [&](const char* text) {
        return field(text).rasterised({0, 0, 24, 32}) != Bitmap(24, 32);
    };
    EXPECT_TRUE(hasTallInkFirst("Wait..."));
    EXPECT_FALSE(hasTallInkFirst("لا...")) << "an Arabic line ends on the left";
    // Missing glyphs would all be the same box.
    for (const auto& [one, other] : {std::pair{"顔", "髪"}, {"얼", "굴"}, {"ก", "ข"}, {"ع", "ك"}, {"Ж", "Ю"}}) {
        EXPECT_NE(field(one).rasterised(kArea), field(other).rasterised(kArea)) << one;
    }
}

}  // namespace
}  // namespace vizlume
