/*
 * Drives the glasses row from the list that the service sends to the item that is worn. A test
 * scripts the answers with offer, builds the row with start and taps its tiles with pick; time
 * passes only when the host is advanced. Tile 0 stands for wearing nothing, so the offered items
 * begin at 1. Outcomes are read from the colours on the tiles, the events, the reports, the
 * requests and the files in the cache.
 */
#include <filesystem>

#include "menus/panels/PMenuBottomAccessoriesRow.h"
#include "platform/Files.h"
#include "platform/ImageCodecs.h"
#include "platform/Strings.h"
#include "tests/menus/MenuFixture.h"

namespace vizlume {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// The service and the cache hold pictures of different colours, so a tile's colour tells where its
// thumbnail came from.
constexpr Rgb kServed = 0x2060A0;
constexpr Rgb kCached = 0xA06020;
constexpr Rgb kPicked = 0xFF0000;
constexpr Rgb kUnpicked = 0x808080;

std::string picture(Rgb color, int width = 110) {
    return encodePng(Bitmap(width, 110, makePixel(color)));
}

/// The glasses row, against a scripted service.
class Catalogue : public testing::Test, public MenuFixture {
protected:
    Catalogue() {
        host.http().server = [this](const HttpRequest& request) -> HttpAnswer {
            // Answers are kept under the part of the address behind the domain. Whatever has no
            // entry fails, so erasing an entry makes its request fail.
            const auto answer = answers.find(request.url.substr(Global.myDomain.size()));
            return answer == answers.end() ? HttpAnswer(Failure{"not found"}) : answer->second;
        };
    }

    /// Lists an item for each image path, whose thumbnail is "thumb0", "thumb1" and so on.
    void offer(const std::vector<std::string>& images) {
        std::string list = "<any><imgCache>stamp</imgCache><other/>";
        for (size_t i = 0; i < images.size(); ++i) {
            const std::string thumbnail = "thumb" + std::to_string(i);
            list += concat("<item><imageSumb>", thumbnail, "</imageSumb><image>", images[i], "</image></item>");
            answers[thumbnail] = picture(kServed);
        }
        answers[kList] = list + "</any>";
    }

    void start() {
        // Takes away the row and requests of an earlier start, so that a test can start several
        // times and count afresh. The pointers in tiles then belong to the new row.
        root.removeChildren();
        host.http().requests.clear();
        root.add<PMenuBottomAccessoriesRow>(ed, PanelName::PMenuBottomAccessoriesGlasses);
        host.advance(10);
        tiles = shownLayers<Tile>(root);
    }

    void pick(int tile) {
        tapOn(*tiles.at(tile));
        host.advance(100);
    }
    Rgb colorOf(int tile) { return colorAt(*tiles.at(tile), {80, 80}); }
    // Samples one pixel on the tile's left edge, where the outline is; colorOf samples inside the
    // picture.
    Rgb outlineOf(int tile) const { return rgbOf(tiles.at(tile)->rasterised({0, 80, 1, 1}).pixel(0, 0)); }
    std::string cachePath(std::string_view image) const { return concat(host.device().cacheDirectory, "/", image); }
    std::vector<std::string>& reports() { return host.analytics()->reports; }

    const std::string kList = "ap4vizlume/getItems.html?items=glasses";
    std::map<std::string, std::string> answers;
    std::vector<Tile*> tiles;
};

TEST_F(Catalogue, APickIsMarkedAtOnceAndWornWhenTheServiceHasAnswered) {
    offer({"a/first.png", "a/second.png"});
    start();
    EXPECT_EQ(Global.imgCache, "stamp");
    // Taps without letting time pass, so the outline has changed but nothing is worn yet.
    tapOn(*tiles[1]);
    EXPECT_EQ(outlineOf(1), kPicked);
    EXPECT_THAT(events(), IsEmpty());
    host.advance(100);
    EXPECT_EQ(ed.curAccessoriesFilename, "a/first.png");
    EXPECT_THAT(events(), ElementsAre("Exe_LoadAccessories"));

    pick(1);
    // Reading the events also empties them, so this sees just the second pick. An item that is
    // already worn is not loaded again.
    EXPECT_THAT(events(), IsEmpty());
    pick(2);
    EXPECT_EQ(std::pair(outlineOf(1), outlineOf(2)), std::pair(kUnpicked, kPicked));
    events();

    pick(0);
    pick(0);
    EXPECT_EQ(ed.curAccessoriesFilename, "nothing_glasses");
    // Unlike an item, the tile for nothing sends its event at every pick, here twice.
    EXPECT_EQ(events().size(), 2);
    EXPECT_EQ(outlineOf(2), kUnpicked);
}

TEST_F(Catalogue, ASlowProbeDoesNotOverruleALaterChoice) {
    offer({"first.png", "second.png"});
    start();
    for (const auto& [later, worn] : {std::pair{2, "second.png"}, {0, "nothing_glasses"}}) {
        // The probe for tile 1 is still under way when the later pick is made and answered. Its
        // own answer arrives during the last advance and must change nothing.
        host.http().latency = 500;
        pick(1);
        host.http().latency = 0;
        pick(later);
        host.advance(1000);
        EXPECT_EQ(ed.curAccessoriesFilename, worn);
    }
}

TEST_F(Catalogue, AFingerThatMovedTwentyUnitsPicksNothing) {
    offer({"first.png"});
    start();
    // 20 units are already too far, 19 still count as a tap.
    for (const auto& [way, picks] : {std::pair{20, 0}, {19, 1}}) {
        host.press({400, 80});
        host.release({400.0 + way, 80});
        host.advance(1000);
        EXPECT_EQ(events().size(), picks);
    }
}

TEST_F(Catalogue, OnlyAFreshFileThatDecodesIsTakenFromTheCache) {
    using namespace std::chrono_literals;
    struct Case {
        std::string bytes;
        std::chrono::hours age;
        Rgb shown;
    };
    offer({"a/first.png"});
    const std::string path = cachePath("a/first.png");
    // The age limit lies between 71 and 73 hours. The other two files are new, but one is empty
    // and the other breaks off after 60 bytes.
    for (const Case& each : {Case{picture(kCached), 71h, kCached}, Case{picture(kCached), 73h, kServed},
                             Case{"", 0h, kServed}, Case{picture(kCached).substr(0, 60), 0h, kServed}}) {
        ASSERT_TRUE(writeFile(path, each.bytes));
        std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) - each.age);
        start();
        EXPECT_EQ(colorOf(1), each.shown);
        // One request fetches the list; a second is needed when the thumbnail is not taken from
        // the cache.
        EXPECT_EQ(host.http().requests.size(), each.shown == kCached ? 1 : 2);
        // A rejected file is replaced by the served picture, while a good one is left alone.
        EXPECT_EQ(*readFile(path), picture(each.shown));
    }
    EXPECT_THAT(reports(), IsEmpty());
}

TEST_F(Catalogue, TilesJoinTheRowAsTheirThumbnailsArrive) {
    offer({"first.png", "second.png", "third.png"});
    // A cached thumbnail needs no request, so the third item is ready first and gets tile 1.
    ASSERT_TRUE(writeFile(cachePath("third.png"), picture(kCached)));
    // Set before the row is built, since the tile of the worn item has to be marked as it joins.
    ed.curAccessoriesFilename = "second.png";
    start();
    ASSERT_EQ(tiles.size(), 4);
    EXPECT_THAT((std::array{tiles[1]->name, tiles[2]->name, tiles[3]->name}),
                ElementsAre("third.png", "first.png", "second.png"));
    EXPECT_EQ(outlineOf(3), kPicked);
}

TEST_F(Catalogue, NoPathLeadsOutOfTheCacheOrToAnotherHost) {
    const std::string precious = host.home() + "/precious";
    ASSERT_TRUE(writeFile(precious, "no picture"));
    offer({"../precious", "a/../../precious", precious, "..\\precious", ""});
    // Position 5 is just behind "<any>", so these two become tiles 1 and 2 and the offered five
    // start at 3. Appended to a bare domain, a leading "@" would turn the domain into a user name
    // and send the request to another host.
    answers[kList].insert(5,
                          "<item><imageSumb>//elsewhere.test/x</imageSumb><image>x</image></item>"
                          "<item><imageSumb>@elsewhere.test:1/x?#</imageSumb><image>y</image></item>");
    start();
    EXPECT_EQ(tiles.size(), 8);
    // An item whose path is refused for the cache still shows its thumbnail.
    EXPECT_EQ(colorOf(3), kServed);
    EXPECT_EQ(*readFile(precious), "no picture");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(host.home())) {
        EXPECT_TRUE(entry.is_directory() || entry.path() == precious) << entry.path();
    }
    // The slash at the end matters: without it an address that goes on with "@" would pass as
    // well.
    EXPECT_THAT(host.http().requests, Each(testing::Field(&HttpRequest::url, StartsWith("https://service.test/"))));
}

TEST_F(Catalogue, AMissingBrokenOrAbsurdThumbnailGivesADeadTile) {
    offer({"missing.png", "broken.png", "absurd.png"});
    // The three fail in different ways: no answer, an answer that is no picture, and a picture
    // 9000 pixels wide.
    answers.erase("thumb0");
    answers["thumb1"] = "<html>";
    answers["thumb2"] = picture(kServed, 9000);
    start();
    ASSERT_EQ(tiles.size(), 4);
    for (int tile = 1; tile <= 3; ++tile) {
        // A dead tile still takes up its place in the row, but a pick sends no event and nothing
        // is written to the cache.
        EXPECT_EQ(tiles[tile]->width(), 145);
        pick(tile);
        EXPECT_FALSE(fileExists(cachePath(tiles[tile]->name)));
    }
    EXPECT_THAT(events(), IsEmpty());
    EXPECT_EQ(reports().size(), 3);
    EXPECT_THAT(reports(), Each(StartsWith("exception WARN PMenuBottomAccessoriesLoad msg=onFailed_tmpLoader ")));
}

TEST_F(Catalogue, AFailedProbeKillsTheTileWhereItStands) {
    offer({"first.png", "second.png"});
    start();
    // A pick asks for the list again before the item is worn, so taking the list away after the
    // start makes just that probe fail.
    const std::string list = answers.extract(kList).mapped();
    pick(1);
    EXPECT_NE(colorOf(1), kServed);
    answers[kList] = list;
    // With the list back, tile 1 stays dead, while tile 2 below can still be picked.
    pick(1);
    EXPECT_THAT(events(), IsEmpty());
    EXPECT_EQ(shownLayers<Tile>(root), tiles);
    pick(2);
    EXPECT_EQ(ed.curAccessoriesFilename, "second.png");
}

TEST_F(Catalogue, ACacheThatCannotBeReadOrWrittenIsReportedAndCostsNoTile) {
    offer({"file/first.png", "second.png"});
    // With a file where a directory is needed, "file/first.png" can be neither read nor written.
    ASSERT_TRUE(writeFile(cachePath("file"), "not a directory"));
    // Too large to be read, whoever runs the test; a sparse file takes no room.
    ASSERT_TRUE(writeFile(cachePath("second.png"), ""));
    // Grows the file to 2 GiB, 2147483648 bytes.
    std::filesystem::resize_file(cachePath("second.png"), 1ULL << 31);
    start();
    EXPECT_EQ(std::pair(colorOf(1), colorOf(2)), std::pair(kServed, kServed));
    EXPECT_THAT(reports(),
                Contains(StartsWith("fatal ERROR @dLoadItem msg=サムネイル画像のキャッシュをオープンできません。: ")));
    EXPECT_THAT(reports(),
                Contains(StartsWith("fatal ERROR @dLoadItem msg=サムネイル画像のキャッシュを書き込みできません。: ")));
}

TEST_F(Catalogue, WithoutAListOnlyNothingIsOnOffer) {
    Global.imgCache = "earlier";
    // The list breaks off inside an item. Nothing in it may be used, not even the imgCache that
    // can be read, and no error event is sent.
    answers[kList] = "<any><imgCache>stamp</imgCache><item>";
    start();
    EXPECT_EQ(tiles.size(), 1);
    EXPECT_EQ(Global.imgCache, "earlier");
    EXPECT_THAT(events(), IsEmpty());

    // Now the request itself fails, which, unlike a broken list, is both announced and reported.
    answers.clear();
    start();
    EXPECT_EQ(tiles.size(), 1);
    EXPECT_THAT(events(), ElementsAre("Error_NetworkError"));
    EXPECT_THAT(reports(), ElementsAre("exception WARN @PMenuBottomAccessoriesLoad msg=onIoErrorEvent"));
}

}  // namespace
}  // namespace vizlume
