#pragma once

#include "app/common/ED.h"

namespace vizlume {

/// Drives the host's banner: shown a little after the start and then refreshed, unless the user has turned it off.
class AdMobExe {
public:
    explicit AdMobExe(ED& ed);

    void destroyAd();

    /// While false, the banner is not refreshed.
    bool _flg_show_ad = true;

private:
    void connectBanner(Banner& banner);
    void tick(Result<> (Banner::*operation)());

    ED& _ed;
    Subscriptions _notices;
    Subscription _timer;
};

}  // namespace vizlume
