/*
 * Downloads the glasses, beards and variety items from a running service and measures their
 * pixels, so that an image drawn in the wrong place fails here. `fetch` checks the list, paths and
 * thumbnails of one kind and hands the decoded images to the test. The helpers then measure either
 * where an image is painted, in its own pixels, or how much of it covers the line between two
 * vertices of the face mesh.
 */
#include <set>

#include "geometry/FaceMask.h"
#include "geometry/FaceVertices.h"
#include "platform/ImageCodecs.h"
#include "platform/Numbers.h"
#include "platform/Xml.h"
#include "tests/service/RunningService.h"

namespace vizlume {
namespace {

class Items : public testing::Test {
protected:
    /// The images of a kind by their paths, fetched as the app does it.
    std::map<std::string, Bitmap> fetch(const std::string& kind) {
        const Result<XmlElement> list = parseXml(_service.get("/ap4vizlume/getItems.html?items=" + kind));
        const std::string stamp(list->childText("imgCache"));
        EXPECT_NE(stamp, "");
        std::map<std::string, Bitmap> images;
        for (const XmlElement& item : list->children) {
            if (item.name != "item") continue;
            const std::string path(item.childText("image"));
            // The search starts at index 1, so a directory has to precede the slash:
            // `items/acce_beard_1.png` passes, `/acce_beard_1.png` does not.
            EXPECT_NE(path.find("/acce_" + kind + "_", 1), std::string::npos) << path;
            EXPECT_TRUE(item.child("attribute")) << path;
            const std::string thumbnail = _service.get("/" + std::string(item.childText("imageSumb")));
            EXPECT_EQ(decodeImage(thumbnail)->rect(), (PixelRect{0, 0, 110, 110})) << path;
            // GoogleTest builds a new fixture for each test, so thumbnails are compared, byte for
            // byte, only with those fetched in the same test.
            EXPECT_TRUE(_thumbnails.insert(thumbnail).second) << path << " looks like another item";
            images[path] = *decodeImage(_service.get("/" + path + "?cache=" + stamp));
        }
        return images;
    }

    RunningService _service;
    std::set<std::string> _thumbnails;
};

Rect paintedArea(const Bitmap& image, int leastAlpha) {
    BoundingBox box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (alphaOf(image.pixel(x, y)) >= leastAlpha) box.add({x + 0.5, y + 0.5});
        }
    }
    return box.rect();
}

/// The stage repeats the edge pixels outwards, so the slightest colour there would streak over the photo.
void expectTransparentBorder(const Bitmap& image) {
    const Rect painted = paintedArea(image, 1);
    EXPECT_FALSE(painted.empty());
    // Painted areas are measured from pixel centres: paint in column 0 starts at 0.5 and fails,
    // paint in column 1 starts at 1.5 and passes. One clear row or column on each side is
    // therefore enough.
    EXPECT_GT(std::min({painted.x, painted.y, image.width() - painted.right(), image.height() - painted.bottom()}), 1);
}

/// The mean alpha, from 0 to 1, of a mesh-bound image on the line between two vertices.
double coverBetween(const Bitmap& image, int from, int to) {
    const std::vector<double> uv = loadFaceMask();
    constexpr int kSamples = 20;
    double sum = 0;
    for (int i = 0; i < kSamples; ++i) {
        const auto along = [&](int axis) {
            // The samples sit mid-step, from 0.025 to 0.975, so the vertices themselves are not
            // read. `uv` holds two numbers per vertex, which are shares of the image's width and
            // height.
            return std::lerp(uv[2 * from + axis], uv[2 * to + axis], (i + 0.5) / kSamples);
        };
        sum += alphaOf(image.pixel(toInt(along(0) * image.width()), toInt(along(1) * image.height())));
    }
    return sum / kSamples / 255;
}

TEST_F(Items, GlassesSpanTheFaceAtTheNoseBridge) {
    const auto glasses = fetch("glasses");
    // Without a least number, an empty list would skip the loop and pass.
    EXPECT_GE(glasses.size(), 6u);
    for (const auto& [path, image] : glasses) {
        SCOPED_TRACE(path);
        expectTransparentBorder(image);
        const Rect frame = paintedArea(image, 200);
        EXPECT_NEAR(frame.width, 202, 15);
        EXPECT_NEAR(frame.centre().x, image.width() / 2.0, 1);
        EXPECT_NEAR(frame.centre().y, 315, 16);
    }
}

TEST_F(Items, BeardsCoverTheUpperLipsSkinAndLeaveLipsAndNoseFree) {
    const auto beards = fetch("beard");
    EXPECT_GE(beards.size(), 4u);
    for (const auto& [path, image] : beards) {
        SCOPED_TRACE(path);
        expectTransparentBorder(image);
        EXPECT_GT(coverBetween(image, kNoseBase, kUpperLipTop), 0.25);
        EXPECT_LT(coverBetween(image, kUpperLipTop, kLowerLipBottom), 0.08);
        EXPECT_LT(coverBetween(image, kNoseBridge, kNoseTip), 0.01);
    }
}

TEST_F(Items, OtherItemsNameTheirSlotAndLeaveTheEyesFree) {
    int fixed = 0;
    int meshBound = 0;
    for (const auto& [path, image] : fetch("variety")) {
        SCOPED_TRACE(path);
        expectTransparentBorder(image);
        if (path.find("_fixed_") != std::string::npos) {
            ++fixed;
            // Glasses have their centre near 315, and a rigid item has to end well above it: its
            // lowest solid pixel must lie above 285.
            EXPECT_LT(paintedArea(image, 200).bottom(), 315 - 30);
        } else {
            ++meshBound;
            EXPECT_NE(path.find("_slave_"), std::string::npos);
            EXPECT_LT(coverBetween(image, kUpperLid[2], kLowerLid[2]), 0.3);
        }
    }
    EXPECT_GE(fixed, 2);
    EXPECT_GE(meshBound, 2);
}

}  // namespace
}  // namespace vizlume
