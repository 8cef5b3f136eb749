/*
 * Shoots series of pictures of the face with makeup, with a partner's face blended in, or with
 * accessories on. A gage's value is stored in the studio's ED, and the stage is then told the
 * gage's name, so a change takes both steps. The helpers for items and shapes set their gage back
 * to 0 afterwards, so that it does not show in the next picture.
 */
#include "tools/gallery/MakeupSheets.h"

#include "app/common/Gages.h"
#include "app/common/Global.h"
#include "app/common/HubList.h"
#include "geometry/GetBaseModel.h"
#include "menus/panels/MakeupSamples.h"
#include "platform/Log.h"
#include "platform/Strings.h"
#include "platform/Xml.h"
#include "tools/gallery/MotionSheets.h"

namespace vizlume {
namespace {

// The gage holds a pointer to a member, which picks the field of ED to write. The value must be in
// place before the stage hears of the change.
void set(Studio& studio, const Gage& gage, int value) {
    studio.ed().*gage.value = value;
    studio.stage().changeMakeup(gage.name);
}

void shootItem(Studio& studio, const Gage& gage, int value) {
    set(studio, gage, value);
    // std::size also counts the literal's closing null, hence the 1 taken off: the first 11
    // characters are dropped. A name "gageBarNameEyes" would be captioned "Eyes at 100".
    studio.shootNext(concat(gage.name.substr(std::size("gageBarName") - 1), " at ", std::to_string(value)));
    set(studio, gage, 0);
}

void shootShapes(Studio& studio, const Gage& gage, int count, int strength) {
    for (int shape = 0; shape < count; ++shape) {
        // Stored before set, whose call to the stage announces the shape and the strength
        // together.
        studio.ed().*gage.shape = shape;
        set(studio, gage, strength);
        studio.shootNext(concat("shape ", std::to_string(shape), " at ", std::to_string(strength)));
    }
    studio.ed().*gage.shape = 0;
    set(studio, gage, 0);
}

void wear(Studio& studio, const std::string& path) {
    studio.stage().loadAccessories(path);
    studio.drawFrames();
}

}  // namespace

void shootMakeupItems(Studio& studio) {
    studio.shootNext("bare");
    // Lipstick is set anew in every round, so it is off again for the item after the gloss. When
    // lipstick itself is the item, it starts at 0 and shootItem raises it.
    for (const Gage* gage : kMakeupGages) {
        // Gloss shows only on lipstick.
        set(studio, gageBarNameMakeupLipstick, gage == &gageBarNameMakeupLipGloss ? 50 : 0);
        shootItem(studio, *gage, gage->range.maxValue);
    }
    for (const Gage* gage : kPaintedGages) {
        // A range from -50 to 50 gives two pictures, and one from 0 to 100 only one, since an end
        // at 0 would show no change.
        for (const int end : {gage->range.minValue, gage->range.maxValue}) {
            if (end != 0) shootItem(studio, *gage, end);
        }
    }
}

void shootLashShapes(Studio& studio) {
    studio.shootNext("bare");
    shootShapes(studio, gageBarNameMakeupEyeLashes, 5, 100);
}

void shootBrowShapes(Studio& studio) {
    // The strength that the picker gives a new brow.
    shootShapes(studio, gageBarNameMakeupEyeBrows, 18, 70);
}

void shootSamples(Studio& studio) {
    // A sample is chosen by sending the event of a Makeup button with its label, not by setting
    // gages one by one.
    const auto apply = [&](const MakeupSample& sample) {
        studio.ed().dispatchEvt(buttonEvent("Makeup", Lang.*sample.label));
    };
    for (const MakeupSample& sample : makeupSamples()) {
        apply(sample);
        studio.shootNext(Lang.*sample.label);
    }
    // Goes back to the first sample, so the last one does not stay on the face.
    apply(makeupSamples().front());
}

void shootMadeUpEyes(Studio& studio) {
    const auto items = {&gageBarNameMakeupEyeShadowPoint, &gageBarNameMakeupEyeLiner, &gageBarNameMakeupEyeLashes};
    for (const Gage* gage : items) set(studio, *gage, 70);
    shootEyes(studio);
    for (const Gage* gage : items) set(studio, *gage, 0);
}

void shootCloseEyes(Studio& studio) {
    // The bare blink has to come first, as the liner and the lashes then stay on for the whole
    // second blink.
    shootBlink(studio, "bare, ");
    for (const Gage* gage : {&gageBarNameMakeupEyeLiner, &gageBarNameMakeupEyeLashes}) set(studio, *gage, 100);
    shootBlink(studio, "liner and lashes, ");
    for (const Gage* gage : {&gageBarNameMakeupEyeLiner, &gageBarNameMakeupEyeLashes}) set(studio, *gage, 0);
}

void shootCloseMouth(Studio& studio) {
    studio.shootNext("bare");
    set(studio, gageBarNameMakeupLipstick, 100);
    studio.shootNext("lipstick");
    constexpr LangId kWideOpen[] = {&LangTexts::strIconMenuExpressionsJoy, &LangTexts::strIconMenuExpressionsLaugh,
                                    &LangTexts::strIconMenuExpressionsScream};
    shootExpressions(studio, kWideOpen, "lipstick, ");
    constexpr std::string_view kVowels[] = {"SpeakMouthA", "SpeakMouthO"};
    shootVowels(studio, kVowels, "lipstick, ");
    set(studio, gageBarNameMakeupLipstick, 0);
}

void shootFaceChange(Studio& studio) {
    studio.stage().setSimulationFaceChange(*GetBaseModel::getIMG("model02"), 1, *GetBaseModel::getXML("model02"));
    for (const int blend : {100, 50, 25, 0}) {
        // The partner is set only once, above. Each round stores a new blend and then has the
        // stage take it up, so the call must follow the assignment.
        studio.ed().valGageSimulationFaceChange = blend;
        studio.stage().changeFaceChangeTransparent();
        studio.shootNext(concat("partner at ", std::to_string(blend)));
    }
}

void shootAccessories(Studio& studio) {
    studio.stage().startFaceMotion();
    for (const char* kind : {"glasses", "beard", "variety"}) {
        const HttpAnswer answer =
            ScriptedHttp::fetch({concat(Global.scriptUrl("getItems.html"), "?items=", kind), {}, {}});
        const Result<XmlElement> list = parseXml(answer ? *answer : "");
        // A list that cannot be parsed ends the whole series, not only this kind.
        if (!list) return logLine("the item service gave no list of accessories");
        for (const XmlElement& item : list->children) {
            const std::string path(item.childText("image"));
            if (path.empty()) continue;
            wear(studio, path);
            for (const Point look : {Point{0, 0.3}, {0.5, 0.5}, {1, 0.7}}) {
                turnTo(studio, look);
                // The caption is the file name: "items/hat.png" gives "hat.png". Without a slash
                // rfind gives npos, and adding 1 wraps it round to 0, so the whole path is kept.
                studio.shoot(path.substr(path.rfind('/') + 1));
            }
        }
        wear(studio, concat("nothing_", kind));
    }
}

}  // namespace vizlume
