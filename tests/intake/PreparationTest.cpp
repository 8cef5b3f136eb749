/*
 * Checks what happens to a photo between its file and the face search: it is turned upright,
 * reduced, given a mini image and, where a face lies too near the edge, extended. The first two
 * tests send encoded pictures through PSelectModelCommon::load; the third calls GetImgExpanding
 * directly with a record made by hand.
 */
#include <gtest/gtest.h>

#include "intake/GetImgExpanding.h"
#include "intake/PSelectModelCommon.h"
#include "tests/support/Jpeg.h"

namespace vizlume {
namespace {

/// Black, with a white top-left quarter.
Bitmap marked(int width, int height) {
    // Cropping beyond the white bitmap fills the rest with black, which leaves one corner to tell
    // the turns apart.
    return Bitmap(width / 2, height / 2, kWhite).cropped({0, 0, width, height}, makePixel(0));
}

template <class Test>
PixelRect boxOf(const Bitmap& bitmap, Test holds) {
    BoundingBox box;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            // Adds pixel centres, so a row from 0 to 79 spans 0.5 to 79.5 and has to come out as
            // 80 whole pixels.
            if (holds(bitmap.pixel(x, y))) box.add({x + 0.5, y + 0.5});
        }
    }
    return box.rect().pixels();
}

TEST(PreparedPhoto, IsTurnedUprightWithNothingCutOff) {
    // The canvas keeps the size of the file, so a quarter turn has to shrink the picture: 160 x 80
    // becomes 80 x 160 and fits at half size, 40 x 80. Orientation 6 puts it at the right or top
    // edge, 8 at the left or bottom. The mirrored orientation 2 is left as it is.
    const struct {
        int width, height, orientation;
        PixelRect picture, mark;
    } cases[] = {
        {160, 80, 2, {0, 0, 160, 80}, {0, 0, 80, 40}},    {160, 80, 3, {0, 0, 160, 80}, {80, 40, 80, 40}},
        {160, 80, 6, {120, 0, 40, 80}, {140, 0, 20, 40}}, {160, 80, 8, {0, 0, 40, 80}, {0, 40, 20, 40}},
        {80, 160, 6, {0, 0, 80, 40}, {40, 0, 40, 20}},    {80, 160, 8, {0, 120, 80, 40}, {0, 140, 40, 20}},
    };
    for (const auto& [width, height, orientation, picture, mark] : cases) {
        const Bitmap photo =
            PSelectModelCommon::load(encodeOrientedJpeg(marked(width, height), orientation))->getBitmap();
        EXPECT_EQ(photo.rect(), (PixelRect{0, 0, width, height}));
        EXPECT_EQ(boxOf(photo, [](Pixel pixel) { return alphaOf(pixel) > 0; }), picture) << orientation;
        // JPEG blurs the border between black and white, so the mark is told by a threshold and
        // not by pure white.
        EXPECT_EQ(boxOf(photo, [](Pixel pixel) { return redOf(pixel) > 128; }), mark) << orientation;
    }
}

TEST(PreparedPhoto, IsReducedWithItsCanvasAndHasAMiniImage) {
    // Sizes are cut, not rounded: 6200 * 1600 / 8200 = 1209.75 gives 1209, and half of that gives
    // 604. A photo of 801 keeps its size, but its mini image is held to 800. The last case would
    // shrink to a height of 0.8 and must keep one pixel.
    const std::array<int, 6> cases[] = {{800, 600, 800, 600, 800, 600},
                                        {801, 600, 801, 600, 800, 599},
                                        {6200, 8200, 1209, 1600, 604, 800},
                                        {4000, 2, 1600, 1, 800, 1}};
    for (const auto& [width, height, photoWidth, photoHeight, miniWidth, miniHeight] : cases) {
        const auto picture = PSelectModelCommon::load(encodeJpeg(Bitmap(width, height, kWhite)));
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->getBitmap(), Bitmap(photoWidth, photoHeight, kWhite));
        EXPECT_EQ(picture->getBitmapMini().rect(), (PixelRect{0, 0, miniWidth, miniHeight}));
        EXPECT_EQ(picture->getBitmapScale(), 800.0 / std::max(photoWidth, photoHeight));
    }
}

TEST(ExpandedPhoto, HasRoomAroundTheFaceAndARecordToMatch) {
    LandmarkRecord face;
    face.points[0] = {208, 190.7};
    // The face is 417 - 208 = 209 wide and 356 - 205 = 151 high. One width at the left reaches 208
    // - 209 = -1. One and a half heights, 226, reach up to -21 and down to 582, which makes 603
    // rows.
    face.points[16].x = 417;
    face.points[8].y = 356;
    face.points[27].y = 205;
    // At size 2 the photo doubles and the scale halves, so the added room doubles while the
    // record's points stay the same.
    for (const int size : {1, 2}) {
        const Bitmap photo(640 * size, 480 * size, kWhite);
        EXPECT_EQ(GetImgExpanding::getBitmap(photo, 1.0 / size, face),
                  photo.cropped({-1 * size, -21 * size, 641 * size, 603 * size}));
        EXPECT_EQ(GetImgExpanding::getXML(photo, 1.0 / size, face).points[0], (Point{209, 211}));
    }
    // Here the right side is too narrow, 417 + 209 = 626 plus the 1 at the left, while 700 rows
    // reach far enough down and gain just the 21 above.
    EXPECT_EQ(GetImgExpanding::getBitmap(Bitmap(500, 700), 1, face).rect(), (PixelRect{0, 0, 627, 721}));
}

}  // namespace
}  // namespace vizlume
