/*
 * Paints makeup items onto a flat grey face and reads the baked skin texture back, so that
 * strength, region and colour can be checked as plain numbers. The fixture builds a face model
 * from a photo and a landmark record and gives it to the skin stack; a test then writes fields of
 * the edit state and asks the renderer to redraw one gage by name. Where cases would add up, the
 * gage goes back to 0 before the next one. The last test drives the whole stage instead and covers
 * the compare flag.
 */
#include <set>

#include "app/common/Gages.h"
#include "platform/Canvas.h"
#include "tests/geometry/Fixtures.h"
#include "tests/stage/StageFixture.h"

namespace vizlume {
namespace {

// All channels are 160, so a blend toward pure blue at opacity a leaves 160 * (1 - a) in red and
// green.
constexpr Rgb kSkin = 0xA0A0A0;

/// A face without features, on which every recipe's arithmetic can be read off.
class Makeup : public testing::Test {
protected:
    Makeup() { use(Bitmap(kPhotoSize, kPhotoSize, makePixel(kSkin))); }

    // The model is rebuilt in place and handed to the stack again; emplace returns the stored
    // model, so the stack gets the one the fixture keeps.
    void use(const Bitmap& photo, const LandmarkRecord& record = headRecord()) {
        skin.setModel(model.emplace(photo, 1, record, builder));
    }

    /// Dark dots all over, which a blur or a dye cannot leave alone.
    void useFreckledFace() {
        Bitmap photo = model->photo;
        const std::span<Pixel> pixels = photo.mutablePixels();
        // The step runs over the whole pixel sequence, not row by row, so the dots cover the full
        // photo.
        for (size_t i = 0; i < pixels.size(); i += 7) pixels[i] = makePixel(0x202020);
        use(photo);
    }

    // gage.value is a pointer to a member, which lets one helper serve every slider. Colours and
    // shapes written straight into state show only after a redraw, so tests set them before
    // calling this.
    void set(const Gage& gage, int value) {
        state.*gage.value = value;
        renderer.redraw(gage.name, {state, *model, skin});
    }

    Point at(int vertex) const { return model->point(vertex); }
    Point between(int first, int second) const { return (at(first) + at(second)) / 2; }
    // The texture has the photo's pixel grid, so a model point indexes it without conversion.
    Rgb colorAt(Point point) { return rgbOf(skin.texture().pixel(toInt(point.x), toInt(point.y))); }

    /// The box around these vertices, with the pixels that smoothing may touch.
    Rect around(const std::vector<int>& vertices, Side side = Side::Left) const {
        BoundingBox box;
        for (const int vertex : vertices) box.add(at(onSide(side, vertex)));
        // The margin grows with the face: a face length of 400 gives 10 pixels.
        return box.rect().expanded(model->faceLength / 40.0, model->faceLength / 40.0);
    }

    std::vector<Point> changedPixels() {
        std::vector<Point> changed;
        const std::span<const Pixel> before = model->photo.pixels(), after = skin.texture().pixels();
        // Turns an index into the centre of its pixel: in a photo 200 wide, index 405 is column 5,
        // row 2 and gives {5.5, 2.5}. This holds only for photos that are kPhotoSize wide.
        for (int i = 0; i < std::ssize(before); ++i) {
            if (before[i] != after[i]) changed.push_back({i % kPhotoSize + 0.5, i / kPhotoSize + 0.5});
        }
        return changed;
    }

    // Members are destroyed in reverse order, so the builder and the model outlive the stack that
    // was set up from them.
    CreateVertices builder;
    std::optional<FaceModel> model;
    SkinStack skin;
    EditState state;
    MakeupRenderer renderer;
};

// The tolerance is inclusive and applies to each channel alone: 80 with a tolerance of 3 accepts
// 77 to 83.
MATCHER_P2(IsAbout, color, tolerance, testing::PrintToString(color)) {
    return std::abs(redOf(arg) - redOf(color)) <= tolerance && std::abs(greenOf(arg) - greenOf(color)) <= tolerance &&
           std::abs(blueOf(arg) - blueOf(color)) <= tolerance;
}

TEST_F(Makeup, EachItemChangesItsOwnRegionOnBothSidesAndComesOffWithoutATrace) {
    struct Case {
        const Gage& gage;
        int value;
        std::vector<int> region;  ///< vertices that enclose it on the left half
    };
    // Regions name vertices of the left half only; around() mirrors them for the right.
    const std::vector<int> halfFace{kHairline, kJawStart, kChin};
    const std::vector<int> lips{kMouthCorner, 331, kLowerLipBottom};
    const std::vector<int> upperLid{212, 192, 220};
    const std::vector<int> eyeBag{214, 252, 266};
    const Case cases[] = {
        {gageBarNameMakeupFoundation, 100, halfFace},
        {gageBarNameMakeupBlush, 100, {kJawStart, 291, 313}},
        {gageBarNameMakeupHighlight, 100, {109, 274, kChin}},
        {gageBarNameMakeupContour, 100, halfFace},
        {gageBarNameMakeupSkinBeauty, 100, halfFace},
        {gageBarNameMakeupEyeShadowBase, 100, upperLid},
        {gageBarNameMakeupEyeShadowPoint, 100, upperLid},
        {gageBarNameMakeupEyeShadowUnder, 100, {201, 252, 259}},
        {gageBarNameMakeupEyeLiner, 100, {224, 227, 230, 245}},
        {gageBarNameMakeupEyeLashes, 100, {213, 204, 230, 250}},
        {gageBarNameMakeupEyeBrows, 100, {165, 157, 141, 202}},
        {gageBarNameMakeupLipstick, 100, lips},
        {gageBarNameMakeupLipliner, 100, lips},
        {gageBarNameSimulationSurgeryEyesFutae, 100, {214, 217, 219}},
        {gageBarNameSimulationSurgeryEyesEyeBags, 50, eyeBag},
        {gageBarNameSimulationSurgeryEyesEyeBags, -50, eyeBag},
    };
    // On flat grey a blur gives the same grey back, and skin beauty would seem to change nothing.
    useFreckledFace();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.gage.name);
        set(each.gage, each.value);
        const std::vector<Point> changed = changedPixels();
        const Rect left = around(each.region), right = around(each.region, Side::Right);
        // Each side is counted alone, so an item drawn on one half only fails.
        EXPECT_GT(std::ranges::count_if(changed, [&](Point p) { return left.contains(p); }), 100);
        EXPECT_GT(std::ranges::count_if(changed, [&](Point p) { return right.contains(p); }), 100);
        EXPECT_EQ(std::ranges::count_if(changed, [&](Point p) { return !left.contains(p) && !right.contains(p); }), 0);
        EXPECT_EQ(std::ranges::count_if(changed, [&](Point p) { return (p - at(403)).length() < 4; }), 0) << "pupil";

        set(each.gage, 0);
        // Fatal on purpose: paint left behind would be counted against the items that follow.
        ASSERT_TRUE(skin.texture() == model->photo);
    }
}

TEST_F(Makeup, FullStrengthGivesEachItemItsOwnOpacity) {
    struct Case {
        const Gage& gage;
        Point where;
        double opacity;
    };
    const Case cases[] = {
        {gageBarNameMakeupFoundation, at(287), 0.2},
        {gageBarNameMakeupBlush, at(mirror(287)), 0.5},
        {gageBarNameMakeupHighlight, at(kUpperNose), 0.5},
        {gageBarNameMakeupContour, at(352), 0.5},
        {gageBarNameMakeupEyeShadowBase, at(226), 0.5},
        {gageBarNameMakeupEyeShadowPoint, at(228), 0.5},
        {gageBarNameMakeupEyeLiner, between(227, 234), 1},
        {gageBarNameMakeupLipstick, between(kLowerLipSeam, kLowerLipBottom), 0.5},
        {gageBarNameMakeupLipliner, at(kLowerLipBottom) * 0.9 + at(kUpperLipSeam) * 0.1, 0.5},
    };
    for (const Case& each : cases) {
        state.*each.gage.color = 0x0000FF;
        set(each.gage, 100);
        // Foundation at 0.2 leaves 160 * 0.8 = 128 in red and green and adds 51 to blue; an
        // opacity of 1 leaves pure blue.
        const int rest = toInt(redOf(kSkin) * (1 - each.opacity));
        EXPECT_THAT(colorAt(each.where), IsAbout(makeRgb(rest, rest, rest + toInt(255 * each.opacity)), 3))
            << each.gage.name;
        set(each.gage, 0);
    }
}

TEST_F(Makeup, LipPaintLeavesEveryToothThatShowsAndPaintsTheLips) {
    // Parted lips of one colour, the dark of the mouth between them, and teeth that reach over the inner lip lines
    // onto the lips, as where the detector's lines cross them.
    LandmarkRecord record = headRecord();
    for (const int landmark : {65, 66, 67}) record.points[landmark].y += 30;
    use(model->photo, record);
    // In the parted mouth the opening reaches from the height of kLowerLipSeam down to that of
    // kUpperLipSeam, which is why the lip is later sampled below kUpperLipSeam.
    const double top = at(kLowerLipSeam).y, bottom = at(kUpperLipSeam).y;
    const double left = at(kMouthCorner).x, right = at(mirror(kMouthCorner)).x, width = right - left;
    // Most rectangles overlap the lips by 8 pixels above and below, hence the 16 added to the
    // height. The side teeth take 35% of the width each and leave the middle 30% dark; the thin
    // strip runs from 6 above the line to 4 below it.
    const struct {
        const char* name;
        Rgb teeth;
        std::vector<Rect> where;
    } cases[] = {
        {"white teeth", 0xF4F0E8, {{left, top - 8, width, bottom - top + 16}}},
        {"shaded yellow teeth", 0x9C8860, {{left, top - 8, width, bottom - top + 16}}},
        {"grey teeth, darker than the lips", 0x6E6A66, {{left, top - 8, width, bottom - top + 16}}},
        {"teeth at the sides only",
         0xE8E4DC,
         {{left, top - 8, width * 0.35, bottom - top + 16},
          {right - width * 0.35, top - 8, width * 0.35, bottom - top + 16}}},
        {"a thin strip of teeth under the upper lip", 0xE0DCD4, {{left, top - 6, width, 10}}},
    };
    for (const auto& [name, teeth, where] : cases) {
        SCOPED_TRACE(name);
        Bitmap photo(kPhotoSize, kPhotoSize, makePixel(0xC09080));
        Canvas canvas(photo);
        // Later fills cover earlier ones, so the order must stay lips, mouth, teeth.
        canvas.fill(Path::rect(around({kMouthCorner, kUpperLipTop, kLowerLipBottom})
                                   .united(around({kMouthCorner, kUpperLipTop, kLowerLipBottom}, Side::Right))),
                    Color{0xA8404C});
        canvas.fill(Path::rect({left, top, width, bottom - top}), Color{0x301010});
        for (const Rect& rect : where) canvas.fill(Path::rect(rect), Color{teeth});
        use(photo, record);
        const std::pair<const Gage*, Point> paints[] = {
            {&gageBarNameMakeupLipstick, between(kUpperLipSeam, kLowerLipBottom)},
            {&gageBarNameMakeupLipliner, at(kLowerLipBottom) * 0.9 + at(kUpperLipSeam) * 0.1},
        };
        for (const auto& [gage, onLip] : paints) {
            set(*gage, 100);
            int kept = 0;
            for (const Rect& rect : where) {
                // The outer 3 pixels are skipped on each side, where paint may blend into the
                // edge; the strip 10 high still leaves four rows.
                for (double y = rect.y + 3; y < rect.y + rect.height - 3; ++y) {
                    for (double x = rect.x + 3; x < rect.x + rect.width - 3; ++x) {
                        EXPECT_THAT(colorAt({x, y}), IsAbout(teeth, 1)) << gage->name << " at " << x << ", " << y;
                        ++kept;
                        // Stops at the first wrong pixel, as a painted tooth would otherwise
                        // report thousands of them.
                        if (HasFailure()) return;
                    }
                }
            }
            // Guards against rectangles so small that the loops check next to nothing.
            EXPECT_GT(kept, 100);
            EXPECT_THAT(colorAt(onLip), testing::Not(IsAbout(0xA8404C, 20))) << gage->name << " on the lip";
            set(*gage, 0);
        }
    }
}

TEST_F(Makeup, FoundationHasNoSeamWhereItsTwoOutlinesMeet) {
    set(gageBarNameMakeupFoundation, 100);
    // Walks from vertex 157 to 149. Where outlines overlap, a second coat at 0.2 would cover 0.36,
    // and a gap would show bare skin; either breaks the exact match. Ten additions of 0.1 stay
    // just below 1, so an eleventh point lies practically on 149.
    for (double share = 0; share < 1; share += 0.1) {
        EXPECT_EQ(colorAt(at(149) * share + at(157) * (1 - share)), colorAt(at(287)));
    }
}

TEST_F(Makeup, GlossRaisesTheContrastOfLipstickAndIsNothingWithoutIt) {
    set(gageBarNameMakeupLipGloss, 100);
    // The gloss value stays at 100 in state, and the lipstick redraw below has to pick it up,
    // since gloss itself is not redrawn again.
    EXPECT_TRUE(skin.texture() == model->photo);
    state.pickedColorLipstick = 0xE00060;
    set(gageBarNameMakeupLipstick, 100);
    // Half the colour gives 192, 80, 128; their distances from 128 then grow by half.
    EXPECT_THAT(colorAt(between(kLowerLipSeam, kLowerLipBottom)), IsAbout(makeRgb(224, 56, 128), 2));
}

TEST_F(Makeup, SkinBeautyIsTheBlurredPhotoAndWaitsWhileAPartnerShows) {
    useFreckledFace();
    state.valGageSimulationFaceChange = 1;
    set(gageBarNameMakeupSkinBeauty, 50);
    EXPECT_TRUE(skin.texture() == model->photo);

    // Clearing the field alone draws nothing; the gage has to be set again for the blur to appear.
    state.valGageSimulationFaceChange = 0;
    set(gageBarNameMakeupSkinBeauty, 50);
    const double blur = model->faceLength / 20;
    // The checks below ask for equal colours, so at 50 the blur replaces the skin and is not mixed
    // with it.
    const Bitmap whole = blurred(model->photo, {blur, blur});
    // At the mask's extremes a blur of too small a window would show.
    for (const Point point : {at(287), at(kChin) - Point{0, 3}, at(kJawStart) + Point{3, 0}}) {
        EXPECT_EQ(colorAt(point), rgbOf(whole.pixel(toInt(point.x), toInt(point.y))));
    }
    // Holding this copy keeps its pixels alive, so a new bake could not land at the same address
    // by chance and pass the pointer check.
    const Bitmap baked = skin.texture();
    set(gageBarNameMakeupSkinBeauty, 50);
    EXPECT_EQ(skin.texture().pixels().data(), baked.pixels().data()) << "the same blur is not drawn again";
}

TEST_F(Makeup, OwnBrowsAreDyedAndAShapeWipesThemEvenAtStrengthZero) {
    // The hair is drawn on one side only; the mirrored spot shows what happens to skin without
    // hair.
    const Point hair = between(178, 192), bare = between(mirror(178), mirror(192));
    Layer brow;
    brow.drawing().drawBitmap(model->photo);
    brow.drawing().fill(Path::circle(hair, 5), Color{0x404040});
    use(brow.rasterised(model->photo.rect()));

    state.pickedColorEyeBrows = 0xC00040;
    set(gageBarNameMakeupEyeBrows, 100);
    // Red goes from 0x40 a quarter of the way to 0xC0, which is 0x60; green falls from 0x40 to
    // 0x30; blue already matches.
    EXPECT_THAT(colorAt(hair), IsAbout(0x603040, 1)) << "a quarter of the way";
    EXPECT_EQ(colorAt(bare), kSkin);

    state.pickedShapeIdxEyeBrows = 11;
    set(gageBarNameMakeupEyeBrows, 0);
    // At strength 0 the chosen shape is not seen, yet the photo's own hair must already be covered
    // with skin.
    EXPECT_THAT(colorAt(hair), IsAbout(kSkin, 3));
    set(gageBarNameMakeupEyeBrows, 100);
    // Unlike the dye, a shape also paints the spot that had no hair.
    for (const Point point : {hair, bare}) EXPECT_THAT(colorAt(point), IsAbout(0xC00040, 50));
}

TEST_F(Makeup, EveryLashAndBrowShapeIsItsOwnAndAnIndexBeyondThemDrawsNothing) {
    // Brow shapes count from 1 here because index 0 keeps the person's own brows, which are dyed
    // and not drawn.
    for (const auto& [gage, first, last] :
         {std::tuple{&gageBarNameMakeupEyeLashes, 0, 4}, std::tuple{&gageBarNameMakeupEyeBrows, 1, 17}}) {
        std::set<size_t> inks;
        for (int shape = first; shape <= last; ++shape) {
            state.*gage->shape = shape;
            set(*gage, 100);
            const Bitmap eye = skin.texture().cropped(around({164, 156, 141, 250}).pixels());
            size_t ink = 0;
            // Adds up how much darker than the skin each pixel is; lighter ones count as 0.
            // Passing 20,000 takes more than 125 fully black pixels.
            for (const Pixel pixel : eye.pixels()) ink += std::max(0, greenOf(kSkin) - greenOf(pixel));
            EXPECT_GT(ink, 20'000u) << gage->name << shape;
            inks.insert(ink);
        }
        // Equal sums collapse in the set, so two shapes that draw the same make it too small.
        EXPECT_EQ(std::ssize(inks), last - first + 1);
        // The shape drawn before must vanish as well, so this also shows that a redraw clears its
        // layer.
        for (const int shape : {-1, last + 1}) {
            state.*gage->shape = shape;
            set(*gage, 100);
            EXPECT_TRUE(skin.texture() == model->photo);
        }
    }
}

TEST_F(Makeup, EyeBagsAreALightBulgeWithADarkRim) {
    set(gageBarNameSimulationSurgeryEyesEyeBags, 50);
    // At the start luminance of 150 the dark copy moves 0.563 of its distance away from white and shows at 0.8; the
    // light one moves 0.479 of it toward white and shows at 0.7.
    int darkest = 255, lightest = 0;
    for (Point point = at(250); point.y < at(266).y; ++point.y) {
        darkest = std::min(darkest, redOf(colorAt(point)));
        lightest = std::max(lightest, redOf(colorAt(point)));
    }
    // From 160 the distance to white is 95: 160 - 0.563 * 95 = 106.5, and at 0.8 over the skin
    // that gives 117.
    EXPECT_NEAR(darkest, 117, 2);
    // The light copy is 160 + 0.479 * 95 = 205.5 and lies over the dark one: 0.7 * 205.5 + 0.3 *
    // 117.2 = 179.
    EXPECT_NEAR(lightest, 179, 2);
}

TEST_F(Makeup, AFaceWithoutSizeOrInsideOutTakesEveryItem) {
    LandmarkRecord flipped = headRecord();
    // Turns the face by half a turn: in a photo of 500, {100, 50} becomes {400, 450}.
    for (Point& point : flipped.points) point = Point{kPhotoSize, kPhotoSize} - point;
    for (const LandmarkRecord& record : {LandmarkRecord{}, flipped}) {
        use(model->photo, record);
        for (const int shape : {0, 1}) {
            state.pickedShapeIdxEyeBrows = shape;
            for (const Gage* gage : kMakeupGages) set(*gage, 100);
            // The two passes cover both signs of these gages, once with own brows and once with a
            // drawn shape.
            for (const Gage* gage : kPaintedGages) set(*gage, shape ? 50 : -50);
            EXPECT_EQ(colorAt({kPhotoSize - 1, kPhotoSize - 1}), kSkin);
        }
    }
}

using MadeUpStage = StageFixture;

TEST_F(MadeUpStage, CompareShowsTheBareFaceAndLosesNoChangeMadeMeanwhile) {
    load();
    const Bitmap bare = nextImage();
    ed.valGageMakeupLipstick = 100;
    overlay.setVisible(true);
    stage.changeMakeup(gageBarNameMakeupLipstick.name);
    EXPECT_FALSE(overlay.visible());
    const Bitmap madeUp = nextImage();
    EXPECT_FALSE(madeUp == bare);

    Global.isCompareFlag = true;
    // A change made under comparison has to be remembered although the image stays bare.
    ed.valGageMakeupBlush = 100;
    stage.changeMakeup(gageBarNameMakeupBlush.name);
    EXPECT_TRUE(nextImage() == bare);
    Global.isCompareFlag = false;
    stage.changeMakeup("");
    const Bitmap released = nextImage();
    // The lipstick image was taken before the blush, so equality here would mean that the blush
    // was lost.
    EXPECT_FALSE(released == madeUp);
    stage.changeMakeup(gageBarNameMakeupBlush.name);
    // Redrawing the blush by name adds nothing, so the release had already drawn it in full.
    EXPECT_TRUE(nextImage() == released);
}

}  // namespace
}  // namespace vizlume
