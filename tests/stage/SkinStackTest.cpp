/*
 * Floods single layers of the skin stack with colour and samples the baked texture at chosen
 * vertices to see where each layer's mask lets paint through. Other tests check that baking keeps
 * the layer order, is not repeated without need and spares the photo, and that a trimmed face mask
 * draws the same pixels as the full mesh.
 */
#include "platform/Numbers.h"
#include "tests/geometry/Fixtures.h"
#include "tests/stage/StageFixture.h"

namespace vizlume {
namespace {

constexpr Pixel kGrey = makePixel(0x808080);
constexpr Pixel kRed = makePixel(0xFF0000);

class Skins : public testing::Test {
protected:
    Skins() { skin.setModel(model); }

    // Covers the whole photo, so any grey that is left is the work of the mask.
    void flood(Skin layer, Rgb color = 0xFF0000) {
        skin.layer(layer).drawing().fill(Path::rect({0, 0, kPhotoSize, kPhotoSize}), Color{color});
    }

    // Giving the same vertex twice samples that vertex itself.
    Pixel between(int vertex, int other) {
        const Point at = (model.point(vertex) + model.point(other)) / 2;
        return skin.texture().pixel(toInt(at.x), toInt(at.y));
    }

    CreateVertices builder;
    const FaceModel model{Bitmap(kPhotoSize, kPhotoSize, kGrey), 1, headRecord(), builder};
    SkinStack skin;
};

TEST_F(Skins, FixedMasksConfineTheirLayers) {
    using Spot = std::pair<int, int>;
    const Spot cheek{287, 287}, forehead{109, 110}, eye{kEyeCentre, kEyeCentre}, lid{227, 234}, brow{178, 192};
    const Spot lip{kLowerLipSeam, kLowerLipBottom}, nostril{119, 120}, outside{35, 36};
    struct Case {
        Skin layer;
        std::vector<Spot> painted;
        std::vector<Spot> bare;
    };
    const Case cases[] = {
        {Skin::Foundation, {cheek, forehead, brow}, {eye, lip, outside}},
        {Skin::SkinBeauty, {cheek, forehead}, {eye, brow, lip, nostril, outside}},
        {Skin::EyeLiner, {lid}, {eye, brow}},
        {Skin::EyeBrowsDel, {brow}, {lid, forehead}},
        {Skin::Lipstick, {lip}, {cheek}},
        {Skin::Lipliner, {}, {lip, cheek}},
        {Skin::EyeLashes, {}, {lid, cheek}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.layer));
        // Setting the model again empties the layers, so paint from the case before cannot count.
        skin.setModel(model);
        flood(each.layer);
        for (const auto& [a, b] : each.painted) EXPECT_EQ(between(a, b), kRed) << a;
        for (const auto& [a, b] : each.bare) EXPECT_EQ(between(a, b), kGrey) << a;
    }
}

TEST_F(Skins, AreBakedOnceInTheirOrderAndLeaveThePhotoAlone) {
    EXPECT_EQ(skin.texture().pixels().data(), model.photo.pixels().data()) << "a bare face costs no copy";
    flood(Skin::Blush);
    // Foundation is drawn after the blush, yet red must win: the stack's order decides, not the
    // order of drawing.
    flood(Skin::Foundation, 0x0000FF);
    const Bitmap baked = skin.texture();
    EXPECT_EQ(between(287, 287), kRed);
    EXPECT_EQ(skin.texture().pixels().data(), baked.pixels().data());
    EXPECT_EQ(model.photo, Bitmap(kPhotoSize, kPhotoSize, kGrey));

    skin.setModel(model);
    EXPECT_EQ(skin.texture(), model.photo);
}

TEST(FaceMaskImage, LooksAsIfEveryTriangleWereDrawn) {
    const CreateVertices mesh = meshOf(headRecord());
    const FacePose pose{mesh.getVertices()};
    Bitmap image(200, 200);
    // Scatters single dots over rows 70 to 127: row 70 gets column 70 + 490 % 60 = 80. The rest
    // stays transparent, which gives the trimming something to leave out.
    for (int i = 70; i < 130; i += 3) image.mutablePixels()[i * image.width() + 70 + i * 7 % 60] = kRed;

    Layer whole, trimmed;
    whole.drawing().drawMesh({image, pose.positions2d(), skinTriangles(), mesh.getUvtData()});
    FaceMaskImage(image, mesh.getUvtData()).draw(trimmed.drawing(), pose.positions2d());
    const PixelRect area{0, 0, kPhotoSize, kPhotoSize};
    EXPECT_EQ(trimmed.rasterised(area), whole.rasterised(area));
    // Different bounds prove that triangles were really left out although the pixels agree.
    EXPECT_NE(trimmed.localBounds(), whole.localBounds());
}

}  // namespace
}  // namespace vizlume
