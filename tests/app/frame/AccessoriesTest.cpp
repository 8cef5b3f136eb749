/*
 * Drives the accessory catalogue of the whole app against a real service, first while it runs and
 * then after it has stopped. The tests compare pictures of the stage, which works because
 * openCatalogue stops the motion first. Thumbnails are kept in the home directory, which a second
 * launch shares, while the host's list of requests starts empty again.
 */
#include <algorithm>

#include "menus/PMenuBottomContena.h"
#include "menus/controls/Tile.h"
#include "tests/app/frame/App.h"
#include "tools/drive/ShownLayers.h"

namespace vizlume {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Accessories : public App {
protected:
    void openCatalogue() { run("settle; tap strIconMenuTopMotion; wait 1000; tap strIconMenuAccessories; settle"); }
    int tiles() { return int(shownLayers<Tile>(host().screen()).size()); }
    int thumbnailRequests() {
        return int(std::ranges::count_if(host().http().requests,
                                         [](const HttpRequest& request) { return request.url.ends_with(".png"); }));
    }
};

TEST_F(Accessories, TheRowsFillAPickIsWornAndASecondStartUsesTheCache) {
    useRealService();
    launch();
    openCatalogue();
    const Bitmap bare = stage().getImage();
    Bitmap before = bare;
    int items = 0;
    for (const auto& [row, slot] :
         {std::pair{"Glasses", "/acce_glasses_"}, {"Beard", "/acce_beard_"}, {"Variety", "/acce_variety_"}}) {
        run(std::string("tap strIconMenuAccessories") + row + "; settle");
        EXPECT_GT(tiles(), 4);
        // Tile 0 wears nothing, so a row holds one item fewer than it has tiles, and the last tile
        // is a real item.
        items += tiles() - 1;
        run("tile " + std::to_string(tiles() - 1) + "; settle; tap back; settle");
        EXPECT_THAT(driver().ed().curAccessoriesFilename, HasSubstr(slot));
        // The exchange hands over the last picture and keeps the new one, so a pick is compared
        // with the pick before it, not with the bare face.
        EXPECT_NE(stage().getImage(), std::exchange(before, stage().getImage()));
    }
    run("tap strIconMenuAccessoriesBeard; settle; tap strNothing; settle");
    EXPECT_NE(stage().getImage(), before);
    // Without the beard the glasses and the variety item are still worn.
    EXPECT_NE(stage().getImage(), bare);
    const int beardTiles = tiles();
    run("tap strIconMenuTopReset; settle");
    EXPECT_EQ(stage().getImage(), bare);
    EXPECT_EQ(thumbnailRequests(), items);

    launch();
    openCatalogue();
    run("tap strIconMenuAccessoriesBeard; settle");
    EXPECT_EQ(tiles(), beardTiles);
    EXPECT_EQ(thumbnailRequests(), 0);
    EXPECT_THAT(takeAlerts(), IsEmpty());
}

TEST_F(Accessories, WithTheServiceGoneTheAppStaysUsable) {
    useRealService();
    launch();
    openCatalogue();
    run("tap strIconMenuAccessoriesGlasses; settle");
    const Bitmap bare = stage().getImage();

    // Gone between the probe and the download: an alert. Gone before the probe: only the tile shows it.
    host().http().latency = 100;
    // At 100 ms an answer, 150 ms falls after the probe and within the download.
    run("tile 1; wait 150");
    EXPECT_THAT(shownTexts(), testing::Contains(Lang.strDownloading));
    stopService();
    run("settle; tile 2; settle");
    EXPECT_THAT(takeAlerts(), ElementsAre(Lang.txtNetworkError));
    EXPECT_EQ(stage().getImage(), bare);

    launch();
    openCatalogue();
    // Covers the launch and the opened catalogue together, since the count of taken alerts
    // restarts with the launch.
    EXPECT_THAT(takeAlerts(), ElementsAre(Lang.txtNetworkError, Lang.txtNetworkError, Lang.txtNetworkError));
    run("tap strIconMenuAccessoriesGlasses; settle; tile 0; settle");
    EXPECT_EQ(tiles(), 1);
    run("tap back; settle; tap back; settle");
    EXPECT_EQ(screens().spMenuBottomContena->shownPanel(), PanelName::PMenuBottom);
}

}  // namespace
}  // namespace vizlume
