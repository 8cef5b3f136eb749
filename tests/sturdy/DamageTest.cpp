/*
 * Hands damaged photos, detection replies, history files and start-up files to the app, and
 * damaged pictures to the real service, and checks that both carry on. A test launches the app,
 * damages one input per round, brings it in the way a user or the service would, and lets the app
 * settle. Storage is compared before and after: a picked photo may add one whole set of files, and
 * opening a damaged file may change nothing. The rounds share one app or service, so harm done by
 * one input can show up in a later one.
 */
#include <sys/resource.h>

#include <QBuffer>
#include <QImageWriter>

#include "app/common/Gages.h"
#include "app/common/dSharedObject.h"
#include "intake/ModelFiles.h"
#include "intake/Save2History.h"
#include "menus/PMenuBottomContena.h"
#include "output/Parameters.h"
#include "platform/Files.h"
#include "tests/sturdy/Damage.h"
#include "tests/sturdy/Sturdy.h"
#include "tests/support/Jpeg.h"
#include "tools/drive/Gestures.h"

namespace vizlume {
namespace {

using namespace testing;

std::string encodeProgressiveJpeg(const std::string& png) {
    QBuffer file;
    // The buffer need not be opened first, as QImageWriter opens a closed device for writing.
    QImageWriter writer(&file, "jpeg");
    writer.setProgressiveScanWrite(true);
    writer.write(QImage::fromData(QByteArrayView(png)));
    return file.data().toStdString();
}

/// Each input must leave an app that comes to rest, with the overlay down and the face drawn: `settle` sees to that.
class DamagedInput : public Sturdy {
protected:
    void TearDown() override {
        // Under the sanitizers a sound run takes about half of this.
        constexpr long kMostKilobytes = 1200 << 10;
        rusage usage{};
        // The peak belongs to the whole process and never falls, so tests run earlier in the same
        // process count as well. Linux gives it in kilobytes, hence the shift to megabytes below.
        getrusage(RUSAGE_SELF, &usage);
        RecordProperty("peak_mb", usage.ru_maxrss >> 10);
        EXPECT_LT(usage.ru_maxrss, kMostKilobytes);
    }

    /// Picks the photo. Either the history stays as it was, or it gains a face and loses at most its oldest.
    bool isTaken(const std::string& photo) {
        // Names and contents are both compared, so a stored file that was merely rewritten with
        // other bytes counts as a change.
        const auto before = contentsOf("storage");
        const size_t sets = listModelFileSets()->size();
        pickPhoto(photo);
        const auto after = contentsOf("storage");
        if (after == before) return false;
        // A set is three files. With the history already full, the count stays at 3 * kSetsKept,
        // because the new set takes the place of an old one.
        EXPECT_EQ(after.size(), 3 * std::min(sets + 1, Save2History::kSetsKept));
        const auto isNew = [&](const auto& file) { return std::ranges::count(before, file) == 0; };
        // Just three entries may be new; a fourth would mean that a file of an older face was
        // altered.
        EXPECT_EQ(std::ranges::count_if(after, isNew), 3);
        return true;
    }

    /// Puts everything that is shaped by the landmarks on the face, and draws it.
    void dressAndDraw() {
        // The face may be collapsed or huge by now, so makeup, aging mask, accessory and figure
        // size are all worked out from odd landmarks here.
        ED& ed = driver().ed();
        ed.pickedShapeIdxEyeBrows = dice.below(2);
        ed.valGageSimulationRaceAsian = ed.valGageSimulationAging = 50;
        stage().changeAgingOldMaskTransparent();
        const auto paint = [&](const Gage* gage) {
            ed.*gage->value = 50;
            stage().changeMakeup(gage->name);
        };
        std::ranges::for_each(kMakeupGages, paint);
        std::ranges::for_each(kPaintedGages, paint);
        stage().loadAccessories(dice.oneOf(answersNamed("items/acce_")));
        stage().setSizeFigure();
        driver().drawFrames(2);
        // Asks for the finished picture as well, beyond the frames just drawn.
        host().screenshot();
    }

    // Looks through the answers as they are now, so names come back even if their contents have
    // been damaged.
    std::vector<std::string> answersNamed(std::string_view start) {
        std::vector<std::string> names;
        for (const auto& [name, answer] : answers) {
            if (name.starts_with(start)) names.push_back(name);
        }
        return names;
    }

    // Tiles count from 0. The first settle lets the model menu arrive before its history button is
    // tapped.
    void openFromHistory(int tile) {
        run("tap strIconMenuModel; settle; tap strIconMenuModelHistory; tile " + std::to_string(tile) + "; settle");
    }
};

TEST_P(DamagedInput, Photos) {
    launch();
    const Bitmap picture = *decodeImage(portrait);
    const std::string progressive = encodeProgressiveJpeg(portrait);
    int taken = 0;
    for (int input = 0; input < 50; ++input) {
        // Orientations 1 to 8 are the full range that a JPEG can state, including the mirrored
        // ones.
        const std::string file = dice.oneOf({portrait, progressive, encodeOrientedJpeg(picture, 1 + dice.below(8))});
        taken += isTaken(damagedPicture(file, dice));
        host().screenshot();
    }
    RecordProperty("taken", taken);
    // If no photo were taken, the damage would be too coarse to reach anything behind the decoder.
    EXPECT_GT(taken, 0);
}

TEST_P(DamagedInput, PicturesSentToTheRealService) {
    useRealService();
    launch();
    pickPhoto(portrait);
    // Reuses the request that the app itself has sent, so that only the picture in its body
    // differs.
    HttpRequest request = host().http().requests.back();
    const HttpAnswer sound = ScriptedHttp::fetch(request);
    ASSERT_TRUE(sound && LandmarkRecord::parseComplete(*sound));
    const std::string picture = request.body;
    for (int input = 0; input < 50; ++input) {
        request.body = damagedPicture(picture, dice);
        const HttpAnswer answer = ScriptedHttp::fetch(request);
        // The service may turn a picture down with a 4xx status, but an error of its own or a lost
        // connection fails the test.
        EXPECT_TRUE(answer || answer.error().starts_with("HTTP status 4")) << answer.error();
    }
    request.body = picture;
    // After fifty damaged pictures the sound one must still get the very answer it got at first.
    EXPECT_EQ(*ScriptedHttp::fetch(request), *sound);
}

TEST_P(DamagedInput, DetectedRecords) {
    launch();
    int taken = 0;
    for (int input = 0; input < 30; ++input) {
        answers["faceDetect2"] = dice.chance(0.3) ? damagedXml(face.toXml(), dice) : wildRecord(face, dice).toXml();
        const bool isFace = isTaken(portrait);
        // A refusal must be told to the user, and a face that was taken must come without an
        // alert.
        EXPECT_EQ(takeAlerts().empty(), isFace);
        if (isFace) dressAndDraw();
        taken += isFace;
    }
    RecordProperty("taken", taken);
    EXPECT_GT(taken, 0);
}

TEST_P(DamagedInput, HistoryFiles) {
    launch();
    // One set becomes the victim; the other stays sound and is opened at the end. Both come from
    // the same portrait, so soundFace holds for either.
    for (int set = 0; set < 2; ++set) pickPhoto(portrait);
    const FacePose soundFace = stage().model()->rest;
    const ModelFileSet victim = listModelFileSets()->front();
    const LandmarkRecord record = *LandmarkRecord::parse(*readFile(victim.recordPath()));

    for (int input = 0; input < 30; ++input) {
        // The record stands twice in the list and so is hit in half of the rounds.
        const std::string path =
            dice.oneOf({victim.recordPath(), victim.recordPath(), victim.photoPath(), victim.thumbnailPath()});
        const std::string sound = *readFile(path);
        ASSERT_TRUE(writeFile(path, path != victim.recordPath() ? damagedPicture(sound, dice)
                                    : dice.chance(0.3)          ? damagedXml(sound, dice)
                                                                : wildRecord(record, dice).toXml()));
        // Read after the damage is written: opening the set must neither repair nor delete the
        // file.
        const auto stored = contentsOf("storage");
        if (dice.chance(0.3)) {
            // Brings the damaged set in as a face change, without a tap on the history.
            stage().loadSavedFace(victim.stem(), /*isFaceChange=*/true);
            run("settle");
            screens().spMenuBottomContena->showMenuBaseAndHideModel();
            run("settle");
        } else {
            openFromHistory(0);
        }
        dressAndDraw();
        EXPECT_TRUE(contentsOf("storage") == stored);
        // Restores the file, so that damage does not pile up and the next round starts from sound
        // contents.
        ASSERT_TRUE(writeFile(path, sound));
    }
    openFromHistory(1);
    EXPECT_EQ(stage().model()->rest.positions, soundFace.positions);
}

/// What is read at start-up, all damaged at once: the settings, the update check, each item list, three thumbnails
/// from the service, three from the cache, and then an accessory.
TEST_P(DamagedInput, SettingsAndItems) {
    launch();
    pickPhoto(portrait);
    // Set before the copy below, because damage() looks up the sound answer by name and at()
    // throws for one it does not find.
    answers["checkForceUpdate"] = std::string("<result><flag>false</flag></result>");
    const auto soundAnswers = answers;
    const auto items = answersNamed("items/acce_");
    const std::string settings = "<data><flg_rateme>2</flg_rateme><flg_show_ad>false</flg_show_ad></data>";
    // Works from the sound answer, not the current one, so damaging a name twice does not add up.
    const auto damage = [&](const std::string& name, auto how) { answers[name] = how(*soundAnswers.at(name), dice); };

    for (int start = 0; start < 4; ++start) {
        answers = soundAnswers;
        ASSERT_TRUE(writeFile(setup.home + "/storage/" + kParameters, damagedXml(settings, dice)));
        damage("checkForceUpdate", damagedXml);
        for (const std::string& list : answersNamed("items=")) damage(list, damagedXml);
        for (int thumbnail = 0; thumbnail < 3; ++thumbnail) {
            const std::string item = dice.oneOf(items);
            // Puts the thumbnails folder into the path: items/acce_x becomes
            // items/thumbnails/acce_x.
            const std::string served = "items/thumbnails/" + item.substr(item.find('/') + 1);
            damage(served, damagedPicture);
            // Without a copy in the cache, the damaged thumbnail has to come from the service. The
            // write below takes the other way and puts a damaged one straight into the cache.
            ASSERT_TRUE(deleteFile(setup.home + "/cache/" + item));
            ASSERT_TRUE(
                writeFile(setup.home + "/cache/" + dice.oneOf(items), damagedPicture(*soundAnswers.at(served), dice)));
        }
        // Taken with the damaged settings already in place, so the launch may not rewrite them.
        const auto stored = contentsOf("storage");

        launch();
        run("settle; tap strIconMenuAccessories; settle");
        run(dice.oneOf({"tap strIconMenuAccessoriesGlasses", "tap strIconMenuAccessoriesBeard",
                        "tap strIconMenuAccessoriesVariety"}));
        run("settle");
        static_cast<void>(tapTile(driver(), 1 + dice.below(6)));  // The row may have lost it.
        run("settle");
        const std::string item = dice.oneOf(items);
        // Damaged only now, after the menus have been opened, and then loaded directly, whether or
        // not the item lists still name it.
        damage(item, damagedPicture);
        stage().loadAccessories(item);
        run("settle");
        host().screenshot();

        EXPECT_TRUE(contentsOf("storage") == stored);
        EXPECT_THAT(filesIn("."), IsEmpty()) << "a path has led out of the cache";
        // Damaged settings must not block later ones: a value is written over them and read back
        // through a fresh object.
        dSharedObject parameters(kParameters);
        parameters.data[kFlagRateMe] = 1.0;
        ASSERT_TRUE(parameters.flush());
        EXPECT_EQ(dSharedObject(kParameters).number(kFlagRateMe), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Seed, DamagedInput, seeds(1), PrintToStringParamName());

}  // namespace
}  // namespace vizlume
