/*
 * Runs the banner on a timer that renews itself: the constructor connects the notices and reads
 * the stored flag, the first tick() shows the banner and later ones refresh it. A tick that finds
 * no banner or a lowered flag arms no further timer, which ends the cycle.
 */
#include "output/AdMobExe.h"

#include "app/common/Helpers.h"
#include "app/common/dSharedObject.h"
#include "output/Parameters.h"

namespace vizlume {
namespace {

constexpr char kReporter[] = "AdMobExe";
constexpr double kFirstBannerDelay = 5'000;
constexpr double kRefreshPeriod = 45'000;

}  // namespace

AdMobExe::AdMobExe(ED& ed) : _ed(ed) {
    if (Banner* banner = ed.host().banner()) connectBanner(*banner);
    // A missing entry counts as on.
    _flg_show_ad = dSharedObject(kParameters).number(kFlagShowAd).value_or(true) != 0;
    ed.GAT_Event(kReporter, "ShowOrHide", _flg_show_ad ? "Show" : "Hide");
    if (_flg_show_ad) _timer = ed.clock().after(kFirstBannerDelay, [this] { tick(&Banner::show); });
}

void AdMobExe::connectBanner(Banner& banner) {
    // The notices are connected before init() and loadAdvertisingId(), so that none raised by
    // those calls is missed.
    _notices += banner.failedToReceive.connect(
        [this](const std::string& reason) { _ed.reportWarning(kReporter, "onFailedReceiveAd  reason:" + reason); });
    _notices += banner.advertisingIdLoaded.connect([this] { _ed.enableAdIdCollection(); });
    banner.init(forThisPlatform(_ed.host().settings().bannerUnitId));
    if (!IsIos::execute()) banner.loadAdvertisingId();
}

void AdMobExe::destroyAd() {
    if (Banner* banner = _ed.host().banner()) banner->destroy();
}

void AdMobExe::tick(Result<> (Banner::*operation)()) {
    Banner* banner = _ed.host().banner();
    if (!banner) return _ed.reportWarning(kReporter, "AdMob is not supported.");
    if (!_flg_show_ad) return;
    if (const Result<> outcome = (banner->*operation)(); !outcome) _ed.reportError(kReporter, outcome.error());
    // Reached after a failed operation too, so one error does not stop the refreshing.
    _timer = _ed.clock().after(kRefreshPeriod, [this] { tick(&Banner::refresh); });
}

}  // namespace vizlume
