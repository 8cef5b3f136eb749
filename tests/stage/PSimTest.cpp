/*
 * Runs the whole stage on a test host whose clock moves only when told, then checks the pose, the
 * rasterised picture or the events sent. A photo and a landmark record are loaded first; sliders,
 * expressions, speech or pointer moves then act on that model as frames pass. What was set becomes
 * visible only once time or frames have advanced, so the order of setting, advancing and reading
 * matters. A second fixture writes saved faces to disk and opens them, both whole and damaged.
 */
#include <algorithm>
#include <cmath>

#include "platform/Canvas.h"
#include "platform/Files.h"
#include "platform/ImageCodecs.h"
#include "platform/Numbers.h"
#include "tests/stage/StageFixture.h"

namespace vizlume {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// The pose helpers read the loaded model, so a test has to load a face before it calls them.
class Stage : public StageFixture {
protected:
    /// The stage over nothing, so that a hole shows.
    Bitmap picture() { return stage.rasterised(Global.visibleArea().pixels()); }

    // Picks the expression by name and starts it with its own frame count; calling this again
    // starts it over from 0.
    void play(const std::string& label) {
        Global.lastPickedExpressionsName = label;
        stage.setIteratorExpressions(framesOf(label));
    }

    // Compares exactly, so the slightest movement counts. Angles are left out and need a check of
    // their own.
    bool atRest() { return stage.pose().positions == stage.model()->rest.positions; }

    /// Of the image-left and the image-right eye.
    std::array<bool, 2> shutEyes() {
        // y grows downward, so lids that have crossed give a negative gap and count as shut too.
        const auto isShut = [&](Side side) {
            return stage.pose().point(onSide(side, kLowerLid[2])).y - stage.pose().point(onSide(side, kUpperLid[2])).y <
                   0.01;
        };
        return {isShut(Side::Left), isShut(Side::Right)};
    }
};

TEST_F(Stage, ShowsTheBaseModelBehindTheOverlayAfter300Milliseconds) {
    // These two stand for leftovers of an earlier face, which loading must clear.
    ed.pickedShapeIdxEyeBrows = 3;
    Global.bmdIconFaceChange = Bitmap(1, 1);
    stage.init(basePhoto(), baseRecord());
    // Touches during loading must neither break the set-up nor send an event.
    host.tap({500, 500});
    host.tap({500, 500});
    host.screen().pinch({500, 500}, 2);
    host.advance(299);
    EXPECT_TRUE(overlay.visible());
    EXPECT_THAT(events, ElementsAre());

    // Brings the total to 301 milliseconds, just past the delay.
    host.advance(2);
    EXPECT_THAT(events, ElementsAre("Finished_Load_Model"));
    EXPECT_FALSE(stage.getImage().empty()) << "at rest until its first frame";
    EXPECT_EQ(ed.pickedShapeIdxEyeBrows, 0);
    EXPECT_EQ(Global.bmdIconYourFace.width(), 110);
    EXPECT_TRUE(Global.bmdIconFaceChange.empty());
    // Two frames at 24 a second take 83.3 milliseconds.
    host.advance(84);
    EXPECT_FALSE(stage.getImage().empty());
}

TEST_F(Stage, RunsEverySetUpAskedForAndStillWorksOneFrameAtATime) {
    stage.setSpLayerModel(basePhoto(), 1, baseRecord());
    stage.setSpLayerModel(Bitmap(1200, 2000, makePixel(0x204060)), 1, baseRecord());
    host.advance(200);
    EXPECT_EQ(events.size(), 2);
    // The second photo's colour is 32, 64, 96; weighted by 0.299, 0.587 and 0.114 that makes 58.1,
    // so the later set-up is the one that counts.
    EXPECT_EQ(ed.averageColorLuminance, 58);

    int frames = 0;
    const Subscription counting = stage.faceDrawn.connect([&] { ++frames; });
    host.advance(1000);
    // If each set-up left its own frame timer running, two of them would give 48.
    EXPECT_EQ(frames, 24);
}

TEST_F(Stage, MeasuresTheSkinOverWhiteAndTheTiltOfTheNose) {
    LandmarkRecord record = baseRecord();
    record.points[kLandmarkNoseBridge] = {501.9, 600};
    record.points[kLandmarkNoseBase] = {500.2, 640.5};
    // A bitmap without content is transparent, so only the white beneath it is measured.
    load(Bitmap(1200, 2000), record);
    EXPECT_EQ(ed.averageColorLuminance, 255);
    // Fractions are dropped: 501.9 and 500.2 count as 1 apart, 600 and 640.5 as 40 apart. Rounding
    // would give 2 instead of 1.
    EXPECT_DOUBLE_EQ(stage.model()->tilt, std::atan(1 / 40.0));
}

TEST_F(Stage, AtRestIsThePhotoItself) {
    load();
    const FaceView& view = stage.view();
    Bitmap expected(Global.stageWidth, Global.stageHeight);
    // Two triangles fill the unit square, with the same corners as texture coordinates; the matrix
    // stretches it to the photo's size times the view's scale and shifts it by the view's offset.
    rasterise(expected, expected.rect(),
              {basePhoto(), {0, 0, 1, 0, 0, 1, 1, 1}, {0, 1, 2, 1, 2, 3}, {0, 0, 1, 0, 0, 1, 1, 1}},
              {basePhoto().width() * view.scale(), 0, 0, basePhoto().height() * view.scale(), view.offset().x,
               view.offset().y});
    const Bitmap shown = picture();
    // Sampling positions are rounded to a 256th of a pixel, which can tip a channel by one.
    const auto alike = [](Pixel a, Pixel b) {
        return alphaOf(a) == alphaOf(b) && std::abs(greenOf(a) - greenOf(b)) <= 2;
    };
    // Only the rims of the eyes and the mouth, which are antialiased, may differ.
    int unlike = 0;
    for (size_t i = 0; i < shown.pixels().size(); ++i) unlike += !alike(shown.pixels()[i], expected.pixels()[i]);
    EXPECT_LT(unlike, 500);
}

TEST_F(Stage, LeavesLidsThatCrossInThePhotoWhereTheyAre) {
    LandmarkRecord record = baseRecord();
    // Puts two points of the upper lid 30 below a point of the lower one, so the eye opening comes
    // out negative.
    for (const int upperLid : {37, 38}) record.points[upperLid].y = record.points[41].y + 30;
    load(basePhoto(), record);
    EXPECT_TRUE(atRest());
}

TEST_F(Stage, HasNoHoleWhateverTheFaceDoes) {
    load();
    const auto holes = [&] {
        const Bitmap head = stage.rasterised({150, 300, 780, 1150});
        return std::ranges::count_if(head.pixels(), [](Pixel pixel) { return alphaOf(pixel) < 255; });
    };
    for (const Expression& expression : expressions()) {
        play(Lang.*expression.label);
        // Looks at each expression halfway through its run, when the face has left its rest
        // position.
        drawFrames(framesOf(Lang.*expression.label) / 2);
        EXPECT_EQ(holes(), 0) << Lang.*expression.label;
    }
}

TEST_F(Stage, AShutLidHidesTheEyeAlsoOnARolledHead) {
    // Green marks the inside of both eyes.
    load();
    // The first load only supplies the vertices at which to paint; the painted photo is then
    // loaded as the face to test.
    Bitmap photo(basePhoto().width(), basePhoto().height(), makePixel(0xFF0000));
    for (const Side side : kSides) {
        Path eye;
        eye.moveTo(stage.model()->point(onSide(side, 399)));
        for (const int vertex : {400, 403, 406, 409, 408, 405, 402})
            eye.lineTo(stage.model()->point(onSide(side, vertex)));
        Canvas(photo).fill(eye, Color{0x00FF00});
    }
    load(photo);
    const auto showsGreen = [&] {
        const Bitmap shown = picture();
        // The skin is pure red, so green above 128 can only come from the eye; fainter rims are
        // let pass.
        return std::ranges::any_of(shown.pixels(), [](Pixel pixel) { return greenOf(pixel) > 128; });
    };
    // Shows first that an open eye is seen as green, without which the last check would prove
    // nothing.
    EXPECT_TRUE(showsGreen());

    stage.startFaceMotion();
    host.press({500, 500});
    // Turns the head for at least 24 frames, then goes on until a blink has both eyes shut at
    // once; after 200 frames it gives up.
    for (int frame = 0; frame < 24 || shutEyes() != std::array{true, true}; ++frame) {
        ASSERT_LT(frame, 200);
        // The pointer hops by one pixel each frame so that every move is a new position, while the
        // head stays turned to the corner.
        host.move({1.0 + frame % 2, 1});
        drawFrames();
    }
    EXPECT_FALSE(showsGreen());
}

TEST_F(Stage, AnEyeThatLooksAsideShowsNoSkinInTheCornerThatItLeaves) {
    load();
    Bitmap photo(basePhoto().width(), basePhoto().height(), makePixel(0xFF0000));
    Path eye;
    eye.moveTo(stage.model()->point(kOuterEyeCorner));
    for (const int vertex : {232, 233, 235, 237, 241, 239, 238}) eye.lineTo(stage.model()->point(vertex));
    Canvas(photo).fill(eye, Color{0xFFFFFF});
    load(photo);
    stage.startFaceMotion();
    host.press({500, 500});
    for (int frame = 0; frame < 12; ++frame) {
        // Straight ahead is {540, 960}, so this looks far to the right at the same height.
        host.move({1078.0 + frame % 2, 960});
        drawFrames();
    }
    const Point white = (stage.pose().point(kUpperLid.first) + stage.pose().point(kLowerLid.first)) / 2;
    // Model to stage: at scale 2 and offset {10, 20}, the point {100, 50} lands on {210, 120}.
    const Point shown = stage.view().offset() + white * stage.view().scale();
    EXPECT_EQ(picture().pixel(toInt(shown.x), toInt(shown.y)), kWhite);
}

TEST_F(Stage, BlinksAndBreathesUnlessStoppedWhenItOnlyWinks) {
    load();
    // 150 frames are more than six seconds, in which a face that was only loaded must not move at
    // all.
    for (int frame = 0; frame < 150; ++frame) {
        drawFrames();
        ASSERT_TRUE(atRest());
    }
    stage.setWink();
    drawFrames(3);
    // Exactly one eye may be shut, so both shut or both open fails.
    EXPECT_NE(shutEyes()[0], shutEyes()[1]);

    // Looking straight ahead, so that the chest alone moves the outer ring.
    stage.startFaceMotion();
    host.press({500, 500});
    int shutFrames = 0;
    double lift = 0;
    // One minute at 24 frames a second, long enough for several blinks and full breaths.
    for (int frame = 0; frame < 24 * 60; ++frame) {
        host.move({540.0 + frame % 2, 960});
        drawFrames();
        shutFrames += shutEyes() == std::array{true, true};
        lift = std::max(lift, stage.model()->point(6).y - stage.pose().point(6).y);
    }
    // Out of 1440 frames; the lower bound proves that it blinks, the upper one that the eyes do
    // not stay shut.
    EXPECT_THAT(shutFrames, testing::AllOf(testing::Ge(10), testing::Le(100)));
    // The highest rise in the whole minute is a twentieth of the face length: 20 for a face of
    // 400.
    EXPECT_NEAR(lift, stage.model()->faceLength / 20.0, 1e-6);
}

TEST_F(Stage, SpeechAndExpressionsEndEachOther) {
    load();
    play(Lang.strIconMenuExpressionsJoy);
    drawFrames(20);
    EXPECT_FALSE(atRest());
    Global.lastPickedExpressionsName = Lang.strIconMenuExpressionsSpeak;
    stage.setSpeakMode();
    drawFrames();
    // One frame is enough for speech to drop the expression, and speech itself starts from rest.
    EXPECT_TRUE(atRest());
    // Only the picked name changes and Joy is not started, so the movement that follows is still
    // speech, as the untouched angles show.
    Global.lastPickedExpressionsName = Lang.strIconMenuExpressionsJoy;
    drawFrames(4);
    EXPECT_FALSE(atRest());
    EXPECT_EQ(stage.pose().angles, stage.model()->rest.angles) << "only an expression moves the angles";

    play(Lang.strIconMenuExpressionsJoy);
    drawFrames();
    EXPECT_TRUE(atRest()) << "Joy begins at 0";
}

TEST_F(Stage, AgesFromAValueOfTwoAndComparesWithTheBareFace) {
    load();
    const Bitmap bare = stage.getImage();
    // The gage is read twice: the old-skin mask takes the value at the call, the face shape the
    // one present when the next frame is drawn. Passing 0 as shape therefore shows the mask alone.
    const auto aged = [&](int value, int shape) {
        ed.valGageSimulationAging = value;
        stage.changeAgingOldMaskTransparent();
        ed.valGageSimulationAging = shape;
        return nextImage();
    };
    EXPECT_EQ(aged(1, 1), bare);
    // Negative values must not bring up the mask.
    EXPECT_EQ(aged(-100, 0), bare);
    EXPECT_NE(aged(100, 0), bare);
    EXPECT_NE(aged(50, 0), aged(100, 0));

    const Bitmap old = aged(100, 100);
    Global.isCompareFlag = true;
    EXPECT_EQ(nextImage(), bare);
    Global.isCompareFlag = false;
    EXPECT_EQ(nextImage(), old);
}

TEST_F(Stage, FitsASliderThatStaysSetToTheNextModel) {
    const auto widening = [&] { return stage.pose().point(kMouthCorner).x - stage.model()->point(kMouthCorner).x; };
    // Set before any face is there, and kept by both loads, so each model has to apply it by
    // itself.
    ed.valGageSimulationSurgeryMouthWidth = 50;
    load();
    const double onFullSize = widening();
    LandmarkRecord half = baseRecord();
    for (Point& point : half.points) point = point / 2;
    load(basePhoto(), half);
    // Halving every landmark halves the face, so the same slider value must move the mouth corner
    // half as far.
    EXPECT_NEAR(widening() / onFullSize, 0.5, 0.01);
}

TEST_F(Stage, TakesAnyRecord) {
    LandmarkRecord onePoint, scattered = baseRecord(), fromBehind = baseRecord();
    onePoint.points.fill({50, 50});
    // Horizontal positions reach about 5e299, whose squares overflow a double to infinity.
    for (Point& point : scattered.points) point = {(host.random().next() - 0.5) * 1e300, host.random().next() * 300};
    fromBehind.angles = {0, 90, 1e18};
    for (const LandmarkRecord& record : {LandmarkRecord{}, onePoint, scattered, fromBehind}) {
        load(Bitmap(300, 200, kWhite), record);
        for (const MorphSlider& slider : morphSliders()) ed.*slider.gage->value = 50;
        stage.startFaceMotion();
        play(Lang.strIconMenuExpressionsScream);
        host.screen().pinch({500, 500}, 0.5);
        drawFrames(20);
        // A single infinity or NaN in an intermediate result would spread to the positions and be
        // caught here.
        EXPECT_TRUE(std::ranges::all_of(stage.pose().positions, [](double value) { return std::isfinite(value); }));
        const Bitmap image = stage.getImage();
        EXPECT_TRUE(std::ranges::all_of(image.pixels(), [](Pixel pixel) { return alphaOf(pixel) == 255; }));
    }
}

class SavedFaces : public StageFixture {
protected:
    SavedFaces() {
        load();
        // The landmarks stay at full size while the photo is half as large; the scale of 2 tells
        // the loader to divide them.
        record.bitmapScale = 2;
        write("model_img_1.png", encodePng(photo));
        write("model_xml_1.xml", record.toXml());
    }

    // Fatal assertions need a function that returns void, so the constructor writes through this
    // helper. A failure leaves the helper, not the test.
    void write(const std::string& name, const std::string& bytes) { ASSERT_TRUE(writeFile(directory + name, bytes)); }

    void open(const std::string& stem, bool isFaceChange = false) {
        events.clear();
        overlay.setVisible(true);
        stage.loadSavedFace(directory + stem, isFaceChange);
        // Nothing may be reported before time passes; the result comes within the next 101
        // milliseconds.
        EXPECT_THAT(events, ElementsAre());
        host.advance(101);
    }

    // The folder's name itself contains img and .png, so a record path made by replacing text
    // anywhere in the photo's path would miss the file.
    const std::string directory = host.home() + "/my_img_files.png/";
    const Bitmap photo{600, 1000, makePixel(0x336699)};
    LandmarkRecord record = baseRecord();
};

TEST_F(SavedFaces, BecomeThePartnerOrTheModelAtTheirScale) {
    const int faceLength = stage.model()->faceLength;
    open("model_img_1", true);
    EXPECT_THAT(events, ElementsAre("Finished_Load_ModelFaceChange"));
    // A partner must not replace the model that is on stage.
    EXPECT_EQ(stage.model()->photo, basePhoto());

    open("model_img_1");
    EXPECT_THAT(events, ElementsAre("Finished_Load_Model"));
    EXPECT_EQ(stage.model()->photo, photo);
    EXPECT_NEAR(stage.model()->faceLength, faceLength / 2, 1);
}

TEST_F(SavedFaces, ThatAreMissingOrDamagedLeaveTheFaceAndTakeTheOverlayDown) {
    // Without a value the record carries no scale, which has to fail just as 0 and negative scales
    // do.
    const auto scaled = [&](std::optional<double> scale) {
        LandmarkRecord other = record;
        other.bitmapScale = scale;
        return other.toXml();
    };
    const std::string png = encodePng(photo);
    const std::string xml = record.toXml();
    const std::string ofPhoto = "exception WARN @PSim msg=onIoErrorEvent: ";
    const std::string ofRecord = "fatal ERROR @PSim msg=onIoErrorEvent_loadRecentHistoryFace: ";
    const std::array<std::string, 3> cases[] = {
        {"", xml, ofPhoto},
        {png.substr(0, png.size() / 2), xml, ofPhoto},
        {png, "", ofRecord},
        {png, xml.substr(0, xml.size() / 2), ofRecord},
        {png, "<result><bitmapScale>1</bitmapScale></result>", ofRecord},
        {png, scaled({}), ofRecord},
        {png, scaled(0), ofRecord},
        {png, scaled(-1), ofRecord},
    };
    // Raised before use, so the cases write numbers 2 to 9 and never touch the good pair 1.
    int stamp = 1;
    for (const auto& [image, text, report] : cases) {
        const std::string number = std::to_string(++stamp);
        SCOPED_TRACE(number);
        // Skipping the write leaves the file absent, which is a different failure from a file that
        // cannot be read.
        if (!image.empty()) write("model_img_" + number + ".png", image);
        if (!text.empty()) write("model_xml_" + number + ".xml", text);
        // Alternates between partner and model, since both ways of opening must end in the same
        // error.
        open("model_img_" + number, stamp % 2);
        EXPECT_THAT(events, ElementsAre("Error_InternalError"));
        EXPECT_THAT(host.analytics()->reports.back(), StartsWith(report));
        EXPECT_FALSE(overlay.visible());
        EXPECT_EQ(stage.model()->photo, basePhoto());
    }
}

}  // namespace
}  // namespace vizlume
