/*
 * Checks which saved faces survive in the history, which holds six sets of three files. Each save
 * runs on a new host with a clock of its own but in the home of one lasting owner, so the files
 * add up. The sets are then read back as the seconds in their names.
 */
#include <gmock/gmock.h>

#include <QDateTime>

#include "app/common/DeviceFacts.h"
#include "intake/ModelFiles.h"
#include "intake/Save2History.h"
#include "platform/Files.h"
#include "platform/headless/HeadlessHost.h"

namespace vizlume {
namespace {

using testing::ElementsAre;

class HistoryFiles : public testing::Test {
protected:
    /// Saves a face with the clock at that second of one and the same minute.
    void saveAt(int second) {
        HeadlessHost host(
            {.home = owner.home(), .launchTime = QDateTime({2024, 1, 2}, {3, 4, second}).toMSecsSinceEpoch()});
        recordDeviceFacts(host);
        ED ed(host);
        EXPECT_TRUE(Save2History::saveModel(ed, Bitmap(4, 4), Bitmap(2, 2), {}));
    }

    /// Negative for a set that is not whole.
    static std::vector<int> storedSeconds() {
        const auto sets = listModelFileSets();
        std::vector<int> seconds;
        // The seconds are the last two digits: 20240102030411 gives 11.
        for (const ModelFileSet& set : *sets)
            seconds.push_back(std::stoi(set.stamp.substr(12)) * (set.isWhole() ? 1 : -1));
        return seconds;
    }

    HeadlessHost owner;
};

TEST_F(HistoryFiles, TheSixNewestStayAndAlwaysTheOneJustSaved) {
    saveAt(11);
    EXPECT_THAT(
        *listFiles(owner.home() + "/storage"),
        ElementsAre("model_img_20240102030411.png", "model_imgorg_20240102030411.png", "model_xml_20240102030411.xml"));
    // With the one at 11 this makes seven saves, so 11 has to go. The second save at 16 finds its
    // stamp taken and moves on to 17.
    for (const int second : {12, 13, 14, 15, 16, 16}) saveAt(second);
    EXPECT_THAT(storedSeconds(), ElementsAre(12, 13, 14, 15, 16, 17));
    // A clock set back makes the new set the oldest. It stays nevertheless, and 12 goes in its
    // place.
    saveAt(1);
    EXPECT_THAT(storedSeconds(), ElementsAre(1, 13, 14, 15, 16, 17));
}

TEST_F(HistoryFiles, HalfASetGoesBeforeAWholeOne) {
    for (int second = 1; second <= 6; ++second) saveAt(second);
    ASSERT_TRUE(deleteFile(owner.home() + "/storage/model_img_20240102030405.png"));
    EXPECT_THAT(storedSeconds(), ElementsAre(1, 2, 3, 4, -5, 6));
    // The seventh set pushes out the broken 5, though 1 to 4 are older.
    saveAt(7);
    EXPECT_THAT(storedSeconds(), ElementsAre(1, 2, 3, 4, 6, 7));
}

}  // namespace
}  // namespace vizlume
