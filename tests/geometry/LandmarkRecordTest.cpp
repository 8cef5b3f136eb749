/*
 * Checks the record of face landmarks in its text form and under scaling and shifting, and then
 * the two built-in faces. Text goes through a lenient reader, which fills gaps with zero, and a
 * strict one, which refuses them. What toXml writes has to pass the strict one and give an equal
 * record.
 */
#include "geometry/GetBaseModel.h"
#include "tests/geometry/Fixtures.h"

namespace vizlume {
namespace {

using testing::ContainsRegex;

TEST(LandmarkRecord, ReadsByNameAndTakesZeroForWhatIsNoFiniteNumber) {
    // The elements are out of order and most are absent. Spaces around a number do no harm, while
    // "nan", "left" and the overflowing 1e999 count as zero, and an infinite bitmapScale as none
    // given.
    const auto record = LandmarkRecord::parse(
        "<result><ang_Y>-1.5</ang_Y><pos_67Y> 12.25 </pos_67Y><pos_08X>208</pos_08X><pos_01X>nan</pos_01X>"
        "<pos_01Y>1e999</pos_01Y><pos_02X>left</pos_02X><bitmapScale>inf</bitmapScale></result>");
    LandmarkRecord expected{.angles{0, -1.5, 0}};
    expected.points[67].y = 12.25;
    expected.points[8].x = 208;
    EXPECT_EQ(record, expected);

    for (const char* text : {"", "<result>", "<html/>"}) EXPECT_FALSE(LandmarkRecord::parse(text)) << text;
}

TEST(LandmarkRecord, SurvivesItsTextWhichMustBeWholeToCountAsComplete) {
    // These points come out of a rotation, so their long fractions have to survive the text too.
    LandmarkRecord record = headRecord({173.861, -0.95576, 0.37179});
    EXPECT_EQ(LandmarkRecord::parseComplete(record.toXml()), record);

    record.bitmapScale = 0.4;
    const std::string xml = record.toXml();
    EXPECT_EQ(LandmarkRecord::parseComplete(xml), record);
    EXPECT_THAT(xml, ContainsRegex("^<result>\\s*<pos_00X>.*<bitmapScale>0.4</bitmapScale>\\s*</result>\\s*$"));

    // The x spoils one number in a fresh copy of the text. Where parse would take zero,
    // parseComplete gives no record.
    for (const std::string tag : {"<pos_30Y>", "<ang_Z>"}) {
        EXPECT_FALSE(LandmarkRecord::parseComplete(std::string(xml).insert(xml.find(tag) + tag.size(), "x"))) << tag;
    }
    EXPECT_FALSE(LandmarkRecord::parseComplete("<result>invalid</result>"));
}

TEST(LandmarkRecord, CutsTowardsZeroWhenItIsScaledOrShifted) {
    LandmarkRecord record{.angles{170, 2, 3}, .bitmapScale = 0.4};
    record.points[0] = {333, -333};
    record.points[1] = {208.7, 100.9};
    // 333 / 0.4 is 832.5 and becomes 832; the negative one becomes -832, where rounding down would
    // give -833.
    EXPECT_THAT(record.photoPoint(0, 0.4), isAt({832, -832}));

    const LandmarkRecord shifted = record.shifted(33, 10, 0.4);
    // 208.7 is first cut to 208, then moved by 33 * 0.4 = 13.2. In y, 100 + 4 gives 104.
    EXPECT_THAT(shifted.points[1], isAt({221.2, 104}));
    // 221.2 / 0.4 falls just short of 553 in binary fractions, so the cut leaves 552.
    EXPECT_THAT(shifted.photoPoint(1, 0.4), isAt({552, 260}));
    EXPECT_EQ(shifted.angles, record.angles);
    EXPECT_EQ(shifted.bitmapScale, 0.4);
}

TEST(GetBaseModel, SharesTwoFacesThatLieInsideTheirPhotos) {
    for (const char* name : {"model01", "model02"}) {
        const Bitmap* photo = GetBaseModel::getIMG(name);
        const LandmarkRecord* record = GetBaseModel::getXML(name);
        ASSERT_TRUE(photo && record);
        // The same address on a second call means that callers share one photo.
        EXPECT_EQ(GetBaseModel::getIMG(name), photo);
        EXPECT_FALSE(record->bitmapScale);
        const Rect area{0, 0, 1.0 * photo->width(), 1.0 * photo->height()};
        for (const Point point : record->points) EXPECT_TRUE(area.contains(point));
    }
    EXPECT_NE(*GetBaseModel::getXML("model01"), *GetBaseModel::getXML("model02"));
    EXPECT_FALSE(GetBaseModel::getIMG("Model01"));
    EXPECT_FALSE(GetBaseModel::getXML(""));
}

}  // namespace
}  // namespace vizlume
