#include "app/common/Gages.h"
#include "app/common/Global.h"
#include "platform/Canvas.h"
#include "platform/Files.h"
#include "platform/ImageCodecs.h"
#include "platform/Numbers.h"
#include "stage/animation/ExpressionPlayer.h"
#include "tests/app/frame/App.h"

namespace vizlume {
namespace {

using namespace testing;

// Places measured by eye on the photograph, in its own pixels.

/// Inside the dark of each iris, clear of the lids.
struct Oval {
    Point centre;
    Point radii;
    bool contains(Point point) const {
        const Point d{(point.x - centre.x) / radii.x, (point.y - centre.y) / radii.y};
        return d.x * d.x + d.y * d.y <= 1;
    }
};
constexpr Oval kOpenEyes[] = {{{222.5, 190}, {7, 2.5}}, {{305, 186.5}, {6, 2.5}}};

/// Each brow, down to the glasses' rim.
constexpr PixelRect kBrows[] = {{205, 162, 36, 11}, {288, 155, 43, 12}};

/// On the seam of the closed lips: a band of teeth painted there, as if they were parted, and the shadow under it.
constexpr PixelRect kTeeth{252, 276, 36, 4};
constexpr PixelRect kUnderTheTeeth{252, 280, 36, 2};

Rect toRect(const PixelRect& area) {
    return {double(area.x), double(area.y), double(area.width), double(area.height)};
}

class Photograph : public App {
protected:
    Photograph() { useRealService(); }

    void open(const std::string& file) {
        launch();
        pickPhoto(file);
        // Still, so that a frame is the face at rest but for what a test changes.
        run("tap strIconMenuTopMotion; wait 1000");
    }

    /// The face as the stage draws it now, in pixels of the photograph.
    Bitmap face() {
        const FaceModel& model = *stage().model();
        const FaceView& view = stage().view();
        Bitmap picture(model.frame.width, model.frame.height, kWhite);
        Canvas canvas(picture);
        canvas.state.transform = Matrix::translation(-view.offset().x, -view.offset().y)
                                     .then(Matrix::scaling(1 / view.scale(), 1 / view.scale()))
                                     .then(Matrix::translation(-model.frame.x, -model.frame.y));
        stage().renderInto(canvas);
        return picture;
    }

    void makeUp(const Gage& gage, int value) {
        driver().ed().*gage.value = value;
        stage().changeMakeup(gage.name);
        run("wait 1000");
    }

    static bool differ(Pixel a, Pixel b) {
        constexpr int kNoise = 6;
        return std::abs(redOf(a) - redOf(b)) > kNoise || std::abs(greenOf(a) - greenOf(b)) > kNoise ||
               std::abs(blueOf(a) - blueOf(b)) > kNoise;
    }

    /// The photograph with teeth on the seam of its lips.
    std::string grinning() const {
        Bitmap photo = *decodeImage(photograph);
        Canvas(photo).fill(Path::rect(toRect(kTeeth)), Color{0xEAE4D6});
        Canvas(photo).fill(Path::rect(toRect(kUnderTheTeeth)), Color{0x3A1A16});
        return encodePng(photo);
    }

    const std::string photograph = *readFile(VIZLUME_PHOTOGRAPH);
};

TEST_F(Photograph, TheLinerLiesOnTheLidsAndNotInTheOpenEyes) {
    open(photograph);
    const Bitmap bare = face();
    makeUp(gageBarNameMakeupEyeLiner, 100);
    const Bitmap lined = face();

    int liner = 0;
    std::vector<Point> inTheEyes;
    for (int y = 0; y < bare.height(); ++y) {
        for (int x = 0; x < bare.width(); ++x) {
            if (!differ(bare.pixel(x, y), lined.pixel(x, y))) continue;
            ++liner;
            const Point centre{x + 0.5, y + 0.5};
            if (std::ranges::any_of(kOpenEyes, [&](const Oval& eye) { return eye.contains(centre); }))
                inTheEyes.push_back(centre);
        }
    }
    EXPECT_GT(liner, 200);
    EXPECT_THAT(inTheEyes, IsEmpty());
}

TEST_F(Photograph, AShutLidLeavesTheBrowAboveItWhereItWas) {
    open(photograph);
    const Bitmap open = face();
    // A wink shuts one eye, chosen at random, for a few frames: with motion stopped, two a second.
    stage().setWink();
    int shutFrames = 0;
    for (int frame = 0; frame < 12 && shutFrames == 0; ++frame) {
        run("wait 500");
        const FacePose& pose = stage().pose();
        for (const Side side : kSides) {
            const double gap = pose.point(onSide(side, kLowerLid[2])).y - pose.point(onSide(side, kUpperLid[2])).y;
            if (gap < 1) {
                ++shutFrames;
                const PixelRect& brow = kBrows[side == Side::Left ? 0 : 1];
                const Bitmap shut = face();
                int moved = 0;
                for (int y = brow.y; y < brow.y + brow.height; ++y) {
                    for (int x = brow.x; x < brow.x + brow.width; ++x)
                        moved += differ(open.pixel(x, y), shut.pixel(x, y));
                }
                EXPECT_LT(moved, brow.width * brow.height / 50) << "of " << brow.width * brow.height;
            }
        }
    }
    EXPECT_GT(shutFrames, 0);
}

TEST_F(Photograph, LipstickLeavesTheTeethThatThePhotoShows) {
    open(grinning());
    const Bitmap bare = face();
    makeUp(gageBarNameMakeupLipstick, 100);
    const Bitmap red = face();

    // Their rim may blend with the lips, and more so at their ends, where the lips narrow towards the corners.
    constexpr int kEnds = 4;
    int painted = 0;
    for (int y = kTeeth.y + 1; y < kTeeth.y + kTeeth.height - 1; ++y) {
        for (int x = kTeeth.x + kEnds; x < kTeeth.x + kTeeth.width - kEnds; ++x)
            painted += differ(bare.pixel(x, y), red.pixel(x, y));
    }
    EXPECT_EQ(painted, 0);
    int lips = 0;
    for (int y = 0; y < bare.height(); ++y) {
        for (int x = 0; x < bare.width(); ++x) lips += differ(bare.pixel(x, y), red.pixel(x, y));
    }
    EXPECT_GT(lips, 300);
}

TEST_F(Photograph, AMouthThatShowsItsTeethOpensOnOneRowOfUpperTeeth) {
    // Down the middle of the mouth at the height of Joy, the rows of teeth that show, counted as runs of white.
    const auto rowsOfTeeth = [&](const std::string& file) {
        open(file);
        const std::string& joy = Lang.strIconMenuExpressionsJoy;
        Global.lastPickedExpressionsName = joy;
        stage().setIteratorExpressions(framesOf(joy));
        run("wait " + std::to_string((framesOf(joy) - 11) * 1000 / 24));
        const Bitmap shown = face();
        const int x = kTeeth.x + kTeeth.width / 2;
        int rows = 0;
        bool inTeeth = false;
        for (int y = kTeeth.y - 20; y < kTeeth.y + 40; ++y) {
            const Pixel pixel = shown.pixel(x, y);
            const bool white = greenOf(pixel) > 170 && blueOf(pixel) > 150;
            rows += white && !inTeeth;
            inTeeth = white;
        }
        return rows;
    };
    const int ofTheClosedMouth = rowsOfTeeth(photograph);
    EXPECT_GT(ofTheClosedMouth, 0);
    EXPECT_EQ(rowsOfTeeth(grinning()), ofTheClosedMouth);
}

}  // namespace
}  // namespace vizlume
