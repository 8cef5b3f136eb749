/*
 * Puts accessories on and takes them off through `loadAccessories`, with a fake host that serves
 * whatever `answer` holds, and reads the outcome as one pixel at the nose bridge. The photo is
 * black, so colour 0 there means that nothing is worn, and flat colours tell which item lies on
 * top. `topmost` draws frames before it reads that pixel. The last test instead draws a
 * `RigidAccessory` directly and compares the bounds of the drawing.
 */
#include "platform/ImageCodecs.h"
#include "tests/geometry/Fixtures.h"
#include "tests/stage/StageFixture.h"

namespace vizlume {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Accessories : public StageFixture {
protected:
    Accessories() {
        Global.myDomain = "https://items.example/";
        host.http().server = [this](const HttpRequest&) { return answer; };
        load(Bitmap(kPhotoSize, kPhotoSize, makePixel(0)), headRecord());
        // Tests compare the whole list of events, so whatever loading the photo has raised must
        // not stay in it.
        events.clear();
    }

    /// The service answers with an image that is all of this colour.
    void request(const std::string& path, Rgb color = 0) {
        answer = encodePng(Bitmap(100, 400, makePixel(color)));
        stage.loadAccessories(path);
    }

    /// The colour of whatever lies on top at the nose bridge.
    Rgb topmost() {
        drawFrames();
        const Point at = stage.view().offset() + stage.pose().point(kNoseBridge) * stage.view().scale();
        return rgbOf(stage.rasterised({toInt(at.x), toInt(at.y), 1, 1}).pixel(0, 0));
    }

    HttpAnswer answer;
};

TEST_F(Accessories, FillAndEmptyTheSlotThatTheirPathNames) {
    struct Step {
        const char* path;
        Rgb served;
        Rgb topmost;
    };
    // From bottom to top the order is mesh-bound variety, beard, glasses, rigid variety: beard 4
    // stays under glasses 3, and rigid 5 covers both. The two kinds of variety share one slot, so
    // mesh-bound 7 shows because rigid 6 has gone. A path without a directory or a known kind puts
    // nothing on, and a variety path that names neither `_slave_` nor `_fixed_` leaves that slot
    // empty.
    const Step steps[] = {
        {"/acce_glasses_a.png", 1, 0},
        {"i/hat.png", 1, 0},
        {"i/acce_variety_slave_a.png", 2, 2},
        {"i/acce_glasses_a.png", 3, 3},
        {"i/acce_beard_a.png", 4, 3},
        {"i/acce_variety_fixed_a.png", 5, 5},
        {"nothing_variety", 0, 3},
        {"nothing_glasses", 0, 4},
        {"nothing_beard", 0, 0},  // the rigid item has replaced the mesh-bound one
        {"i/acce_variety_fixed_a.png", 6, 6},
        {"i/acce_variety_slave_a.png", 7, 7},
        {"i/acce_beard_a.png", 8, 8},
        {"nothing_beard", 0, 7},
        {"i/acce_variety_a.png", 9, 0},
    };
    for (const Step& step : steps) {
        request(step.path, step.served);
        EXPECT_EQ(topmost(), step.topmost) << step.path;
        EXPECT_THAT(std::exchange(events, {}), ElementsAre("Exe_HideMessageAnalysing")) << step.path;
    }
    // Of the 14 steps 4 take something off, which leaves 10 downloads; the paths that put nothing
    // on are downloaded too.
    EXPECT_EQ(host.http().requests.size(), 10u) << "taking off downloads nothing";
}

TEST_F(Accessories, HideForCompareAndGoWithTheModel) {
    request("i/acce_beard_a.png", 0xFF);
    Global.isCompareFlag = true;
    EXPECT_EQ(topmost(), 0);
    Global.isCompareFlag = false;
    EXPECT_EQ(topmost(), 0xFF);
    load(stage.model()->photo, headRecord());
    EXPECT_EQ(topmost(), 0);
}

TEST_F(Accessories, AFailedBrokenOrAbsurdDownloadLeavesWhatIsWorn) {
    request("i/acce_glasses_a.png", 0xFF);
    drawFrames();
    for (const HttpAnswer& bad : {HttpAnswer(Failure{"no route"}), HttpAnswer(std::string("<html>")),
                                  HttpAnswer(encodePng(Bitmap(9000, 1, kWhite)))}) {
        events.clear();
        host.analytics()->reports.clear();
        answer = bad;
        stage.loadAccessories("i/acce_glasses_b.png");
        EXPECT_EQ(topmost(), 0xFF);
        EXPECT_THAT(events, ElementsAre("Error_NetworkError", "Exe_HideMessageAnalysing"));
        EXPECT_THAT(host.analytics()->reports, ElementsAre(HasSubstr("msg=onIoErrorEventLoadAccessories: ")));
    }
}

TEST_F(Accessories, NoPathOrCacheTokenChangesTheHostOrTheQuery) {
    Global.imgCache = "7&x=#";
    request("@evil.example:1/a b.png?q#");
    // Unescaped, `?` would start the query early, `#` would cut off the cache token and `&` would
    // add a second parameter. The slash stays as it is, since it separates directories.
    EXPECT_EQ(host.http().requests.back().url,
              "https://items.example/%40evil.example%3A1/a%20b.png%3Fq%23?cache=7%26x%3D%23");
}

TEST_F(Accessories, TakingOffOvertakesADownload) {
    request("i/acce_glasses_a.png", 0xFF);
    // No frame is drawn between the two requests, so the glasses must not turn up later from the
    // earlier one.
    request("nothing_glasses", 0xFF);
    EXPECT_EQ(topmost(), 0);
}

TEST_F(Accessories, ARigidImageIsDrawnWholeAndFollowsSizeRollAndYaw) {
    using enum RigidAccessory::Yaw;
    struct Case {
        const char* what;
        int faceLength;
        double photoYaw;
        HeadTurn turn;
        RigidAccessory::Yaw yaw;
        Rect expected;  ///< from the nose bridge
    };
    // The image is half as wide as it is high and scales with the face: a length of 540 gives 534
    // by 1068, and 1080 gives twice that. A photo yaw of 60 degrees halves the width, 534 * cos 60
    // = 267, and a quarter roll swaps width and height.
    const Case cases[] = {
        {"as long as in the face view", 540, 0, {}, Shifts, {-267, -841.05, 534, 1068}},
        {"a large photo", 1080, 0, {}, Shifts, {-534, -1682.1, 1068, 2136}},
        {"a turned photo", 540, 60, {}, Shifts, {-267, -841.05, 267, 1068}},
        {"a quarter roll", 540, 0, {.phi = 90}, Shifts, {-493.95, -1108.05, 1068, 534}},
        {"a hat on a turned head", 540, 0, {.theta = 30}, Ignored, {-267, -841.05, 534, 1068}},
        {"small glasses on a turned head", 160, 0, {.theta = 30}, Shifts, {-79.11 + 7.91, -249.2, 158.22, 316.44}},
        {"large ones move by the same share", 1080, 0, {.theta = 30}, Shifts, {-534 + 67.5, -1682.1, 1068, 2136}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // Each case changes its own copy, so no face length or angle carries over to the next.
        FaceModel model = *stage.model();
        model.faceLength = each.faceLength;
        model.angles.y = each.photoYaw;
        model.tilt = 0;
        Drawing drawing;
        RigidAccessory(Bitmap(200, 400, kWhite), each.yaw).draw(drawing, model, {3000, 2000}, each.turn);
        EXPECT_NEAR(drawing.bounds().x - 3000, each.expected.x, 0.02);
        EXPECT_NEAR(drawing.bounds().y - 2000, each.expected.y, 0.02);
        EXPECT_NEAR(drawing.bounds().width, each.expected.width, 0.02);
        EXPECT_NEAR(drawing.bounds().height, each.expected.height, 0.02);
    }
}

}  // namespace
}  // namespace vizlume
