/*
 * Compares the mesh rasteriser with a slow reference that works in doubles, and then checks the
 * properties that a comparison of single triangles can't show. The reference finds each pixel's
 * barycentric weights, samples the texture with them and blends the result over what was there.
 * Further tests cover meshes with shared edges, softened sides and extreme coordinates. The random
 * numbers come from fixed seeds, so a failure can be repeated.
 */
#include <gtest/gtest.h>
#include <hwy/targets.h>

#include "platform/Random.h"
#include "platform/TexturedMesh.h"

namespace vizlume {
namespace {

Bitmap noise(int width, int height, Random& random) {
    Bitmap bitmap(width, height);
    for (Pixel& pixel : bitmap.mutablePixels()) {
        // Stretching the range beyond both ends makes fully transparent and fully opaque pixels
        // common: a draw below 0.125 gives 0, one above about 0.76 gives 255. The alpha is drawn
        // in a statement of its own, which fixes the order of the two draws.
        const double alpha = std::clamp(random.next() * 400 - 50, 0.0, 255.0);
        pixel = makePixel(static_cast<Rgb>(random.next() * 0xFFFFFF), static_cast<int>(alpha));
    }
    return bitmap;
}

double channel(Pixel pixel, int index) {
    // Index 0 is the lowest byte; index 3, the highest, is the alpha.
    return pixel >> 8 * index & 0xFF;
}

double sample(const Bitmap& texture, Point uv, int index) {
    // Texel centres lie on halves. With a width of 4, u = 0.5 gives 1.5, midway between texels 1
    // and 2. In the last column the fraction is 0, so the neighbour beyond it adds nothing.
    const double x = std::clamp(uv.x * texture.width() - 0.5, 0.0, texture.width() - 1.0);
    const double y = std::clamp(uv.y * texture.height() - 0.5, 0.0, texture.height() - 1.0);
    const auto row = [&](int r) {
        return std::lerp(channel(texture.pixel(x, r), index), channel(texture.pixel(x + 1, r), index), x - int(x));
    };
    return std::lerp(row(y), row(y + 1), y - int(y));
}

/// The plain way: the barycentric coordinates of every pixel's centre, all in reals.
double referenceChannel(const TexturedMesh& triangle, Pixel below, Point centre, int index) {
    const auto corner = [&](int i) { return triangle.position(i % 3); };
    Point uv;
    for (int i = 0; i < 3; ++i) {
        // The area opposite corner i as a share of the whole triangle. Both areas carry a sign, so
        // either winding gives positive weights inside, and one negative weight means that the
        // centre lies outside.
        const double weight =
            cross(corner(i + 1) - centre, corner(i + 2) - centre) / cross(corner(1) - corner(0), corner(2) - corner(0));
        if (weight < 0) return channel(below, index);
        uv = uv + triangle.uv(i) * weight;
    }
    const double cover = sample(triangle.texture, uv, 3) * triangle.opacity / 255;
    // The texture's colours already contain their alpha, so they are scaled by the opacity alone.
    // At alpha 128 and opacity 0.6 the cover is 0.3, and 0.7 of the pixel below remains.
    return sample(triangle.texture, uv, index) * triangle.opacity + channel(below, index) * (1 - cover);
}

TEST(TexturedMesh, MatchesThePlainLoopOnEveryInstructionSet) {
    // On noise, weights in 256ths cost up to one level, and two interpolations, the opacity and the blend half a level
    // each in rounding. An error in the alpha shows a second time, in what comes through.
    constexpr double kTolerance = 3.5;
    for (const auto instructionSet : hwy::SupportedAndGeneratedTargets()) {
        SCOPED_TRACE(hwy::TargetName(instructionSet));
        hwy::SetSupportedTargetsForTest(instructionSet);
        // Begun anew for each instruction set, so that all of them draw the same triangles.
        Random random(7);
        for (int round = 0; round < 12; ++round) {
            TexturedMesh triangle{noise(1 + round * 3, 1 + round * 2, random), {}, {0, 1, 2}, {}, round % 3 ? 1 : 0.6};
            for (int i = 0; i < 6; ++i) {
                // Even entries are x over the width of 201, odd ones y over the height of 30.
                // Corners fall up to 0.3 of the size outside the picture, which brings clipping
                // into play.
                triangle.positions.push_back((random.next() * 1.6 - 0.3) * (i % 2 ? 30 : 201));
                triangle.uvs.push_back(random.next() * 1.6 - 0.3);
            }
            const Bitmap before = noise(201, 30, random);
            Bitmap after = before;
            rasterise(after, after.rect(), triangle);
            for (int i = 0; i < 201 * 30 * 4; ++i) {
                // One step per channel: i = 809 is pixel 202, at (1, 1), and its channel 1.
                const int x = i / 4 % 201, y = i / 4 / 201;
                ASSERT_NEAR(channel(after.pixel(x, y), i % 4),
                            referenceChannel(triangle, before.pixel(x, y), {x + 0.5, y + 0.5}, i % 4), kTolerance)
                    << "round " << round << " at " << x << ", " << y;
            }
        }
    }
    // Zero lifts the override, so later tests use the processor's own choice again.
    hwy::SetSupportedTargetsForTest(0);
}

TEST(TexturedMesh, SharedEdgesLeaveNoSeamAndBlendNoPixelTwice) {
    const Pixel glass = makePixel(0x4080C0, 128);
    Random random(3);
    // Corners on halves put pixel centres exactly on edges and corners.
    for (const double grain : {0.5, 0.001}) {
        TexturedMesh grid{Bitmap(2, 2, glass)};
        for (int n = 0; n < 81; ++n) {
            for (const int place : {n % 9, n / 9}) {
                // Grid points are 10 apart and shift by at most 4, so no cell folds over and no
                // two triangles overlap.
                grid.positions.push_back(place * 10 - 8 + std::round(random.next() * 4 / grain) * grain);
                grid.uvs.push_back(random.next());
            }
            if (n % 9 < 8 && n / 9 < 8)
                grid.indices.insert(grid.indices.end(), {n, n + 1, n + 9, n + 9, n + 10, n + 1});
        }
        Bitmap target(64, 64);
        rasterise(target, {3, 2, 50, 60}, grid);
        // A gap would leave a transparent pixel, and a pixel blended twice would have more alpha
        // than the half-transparent glass.
        EXPECT_EQ(target, Bitmap(50, 60, glass).cropped({-3, -2, 64, 64})) << grain;
    }
}

TEST(TexturedMesh, ASoftSideFadesOverOnePixelOutside) {
    for (const bool steep : {false, true}) {
        // The soft side 1 runs from the second to the third index, here from (0, 4) to (32, 8),
        // which is the line y = 4 + x / 8. The steep case swaps x and y.
        TexturedMesh wedge{Bitmap(1, 1, kWhite), {0, 4, 32, 8, 0, 30}, {2, 0, 1}, {0, 0, 0, 0, 0, 0}, 1, {1}};
        if (steep) wedge.positions = {4, 0, 8, 32, 30, 0};
        Bitmap target(32, 32);
        rasterise(target, target.rect(), wedge);
        for (int along = 0; along < 24; ++along) {
            for (int across = 0; across < 10; ++across) {
                // The distance is measured along an axis, not at right angles to the side. At
                // along 0 and across 3 it is 4.0625 - 3.5 = 0.5625, which leaves an alpha of about
                // 112.
                const double outside = 4 + (along + 0.5) / 8 - (across + 0.5);
                EXPECT_NEAR(alphaOf(steep ? target.pixel(across, along) : target.pixel(along, across)),
                            255 * std::clamp(1 - outside, 0.0, 1.0), 1);
            }
        }
    }
}

TEST(TexturedMesh, SurvivesAnyNumbers) {
    const double odd[] = {0, 5, 9.5, -1e300, 1e300, 1e12, -1e12, 1e-310, INFINITY, -INFINITY, NAN};
    Random random(5);
    const auto any = [&] { return odd[static_cast<size_t>(random.next() * std::size(odd))]; };
    for (int round = 0; round < 3000; ++round) {
        TexturedMesh triangle{
            Bitmap(3, 3, kWhite), {any(), any(), any(), any(), any(), any()}, {0, 1, 2}, {any(), 0, 1, any(), 0, 1}};
        Bitmap target(12, 12);
        rasterise(target, {-5, -5, 100, 100}, triangle);
        // Without soft sides a pixel is either covered or not, whatever the corners are.
        for (const Pixel pixel : target.pixels()) ASSERT_TRUE(pixel == kWhite || pixel == kTransparent);
        triangle.softSides = {0, 1, 2};
        rasterise(target, {-5, -5, 100, 100}, triangle);
        // Soft sides allow partial alphas, but white ink must keep its colour equal to its alpha.
        for (const Pixel pixel : target.pixels()) ASSERT_EQ(redOf(pixel), alphaOf(pixel));
    }
    Bitmap target(12, 12);
    // A finite triangle far larger than the target must still fill it completely.
    rasterise(target, target.rect(),
              {Bitmap(1, 1, kWhite), {-1e12, -1e12, 1e12, -1e12, 0, 1e12}, {0, 1, 2}, {0, 0, 1, 0, 0, 1}});
    EXPECT_EQ(target, Bitmap(12, 12, kWhite));
}

}  // namespace
}  // namespace vizlume
