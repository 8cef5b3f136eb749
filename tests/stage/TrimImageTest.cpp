/*
 * Checks the two crops of TrimImage on small pictures painted in flat colours: the face icon cut
 * out by landmarks, and the snapshot trimmed of its transparent margin. The expected bitmaps are
 * painted too, so whole pictures can be compared.
 */
#include <gtest/gtest.h>

#include "platform/Canvas.h"
#include "stage/TrimImage.h"

namespace vizlume {
namespace {

constexpr Pixel kRed = makePixel(0xFF0000);
constexpr Pixel kBlue = makePixel(0x0000FF);

void paint(Bitmap& bitmap, const Rect& area, Color color) {
    Canvas(bitmap).fill(Path::rect(area), color);
}

/// Its icon is the square from (80, 80) to (320, 320).
LandmarkRecord iconRecord() {
    // The jaw ends are 200 apart, and the square is 240 wide with the upper nose at its centre.
    LandmarkRecord record;
    record.points[kLandmarkLeftJawEnd].x = 100;
    record.points[kLandmarkRightJawEnd].x = 300;
    record.points[kLandmarkUpperNose] = {200, 200};
    record.points[kLandmarkChin].y = 280;
    return record;
}

TEST(FaceIcon, IsTheSquareAroundTheFaceAtAnyBitmapScale) {
    for (const int size : {1, 2}) {
        Bitmap photo(400 * size, 400 * size, kWhite);
        // Blue fills just the icon's square. At size 2 it runs from 160 to 640 in pixels, and the
        // scale of 0.5 must lead the landmarks there.
        paint(photo, {80.0 * size, 80.0 * size, 240.0 * size, 240.0 * size}, {0x0000FF});
        EXPECT_EQ(TrimImage::getIconFace(photo, 1.0 / size, iconRecord()), Bitmap(110, 110, kBlue));
    }
}

TEST(FaceIcon, IsTransparentBeyondThePhotoAndForAFaceWithoutASaneSize) {
    const Bitmap photo(200, 400, kRed);
    const Bitmap icon = TrimImage::getIconFace(photo, 1, iconRecord());
    // The photo ends at x = 200, which is column (200 - 80) / 240 * 110 = 55 of the icon.
    EXPECT_EQ(icon.pixel(53, 55), kRed);
    EXPECT_EQ(icon.pixel(56, 55), kTransparent);
    EXPECT_EQ(TrimImage::getIconFace(photo, 1, {}), Bitmap(110, 110));
    EXPECT_EQ(TrimImage::getIconFace(photo, 1e-300, iconRecord()), Bitmap(110, 110));
}

TEST(SnapshotCrop, FollowsTheMiddleRowAndColumnAndLeavesNothingTransparent) {
    Bitmap source(10, 10);
    EXPECT_EQ(TrimImage::clipTransparency(source), Bitmap(10, 10, kWhite));

    paint(source, {0, 0, 1, 1}, {0xFF0000});
    // Row 5 is filled from x = 2 to 7 and column 5 from y = 3 to 8, which makes a crop of 6 x 6.
    // The red corner lies on neither and is cut away.
    paint(source, {2, 5, 6, 1}, {0x0000FF});
    paint(source, {5, 3, 1, 6}, {0x0000FF});
    Bitmap expected(6, 6, kWhite);
    paint(expected, {0, 2, 6, 1}, {0x0000FF});
    paint(expected, {3, 0, 1, 6}, {0x0000FF});
    EXPECT_EQ(TrimImage::clipTransparency(source), expected);
}

}  // namespace
}  // namespace vizlume
