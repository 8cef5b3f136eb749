/*
 * Asks for a rating and keeps the answer in the settings store. init() arms a timer unless an
 * answer is stored, ask() shows the alert, and agree() or decline() records the choice. Agreeing
 * also clears the entry that AdMobExe reads when it is built, and sends an event about the banner
 * for the running session.
 */
#include "output/RateMe.h"

#include "app/common/Helpers.h"
#include "app/common/Lang.h"
#include "output/Parameters.h"
#include "platform/Log.h"

namespace vizlume {
namespace {

// The stored answers.
constexpr double kNotAnswered = 0;
constexpr double kAgreed = 1;
constexpr double kDeclined = 2;

std::string reviewPage(const Settings& settings) {
    const std::string id = percentEncode(forThisPlatform(settings.storeId));
    return IsIos::execute() ? settings.iosReviewPage + id : "market://details?id=" + id + "&reviewId=0";
}

}  // namespace

RateMe::RateMe(ED& ed) : _ed(ed), _parameters(kParameters) {}

void RateMe::init(int timer) {
    if (_parameters.number(kFlagRateMe).value_or(kNotAnswered) != kNotAnswered) return;
    _step = _ed.clock().after(timer * 1000.0, [this] { ask(); });
}

void RateMe::ask() {
    // The text spells its line breaks as a backslash and an n.
    const std::string message = StrReplace::replace(Lang.strRateMeTxt, "\\n", "\n");
    // Buttons are numbered in the order of their labels, so 0 is yes and any other number
    // declines.
    _step = _ed.host().alerts().show({Lang.strRateMeTitle, message, {Lang.strRateMeYes, Lang.strRateMeNo}},
                                     [this](int button) { button == 0 ? agree() : decline(); });
}

void RateMe::agree() {
    _parameters.data[kFlagRateMe] = kAgreed;
    _parameters.data[kFlagShowAd] = false;
    store();
    _ed.dispatchEvt("Exe_HideAdMob");
    _ed.host().openUrl(reviewPage(_ed.host().settings()));
    _ed.GAT_Event("RateMe", "Yes");
}

void RateMe::decline() {
    _parameters.data[kFlagRateMe] = kDeclined;
    store();
    _ed.GAT_Event("RateMe", "No");
}

void RateMe::store() {
    if (const Result<> flushed = _parameters.flush(); !flushed) logLine("the answer is not stored: " + flushed.error());
}

}  // namespace vizlume
