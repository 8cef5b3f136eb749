#pragma once

#include <string>

#include "platform/Clock.h"
#include "platform/Http.h"
#include "platform/Random.h"
#include "platform/Screen.h"
#include "platform/Services.h"

namespace vizlume {

struct DeviceInfo {
    std::string manufacturer;
    std::string os;
    std::string language;  ///< the first preferred one, as a tag such as "en-US"
    std::string appVersion;
    std::string documentsDirectory;
    std::string storageDirectory;
    std::string cacheDirectory;
};

/// What whoever ships the app decides.
struct Settings {
    /// An id that differs between the two kinds of phone.
    struct PerPlatform {
        std::string ios;
        std::string other;
    };

    std::string serviceRoot;  ///< ends in "/"
    std::string apKey = "vizlume";
    PerPlatform storeId{"0", "app.vizlume"};
    PerPlatform bannerUnitId;
    PerPlatform analyticsPropertyId;
    /// The iOS store id is appended to it.
    std::string iosReviewPage = "itms-apps://itunes.apple.com/app/viewContentsUserReviews?id=";
};

/// All that the app knows of the machine that it runs on. A host outlives the app that runs on it.
class Host {
public:
    virtual ~Host() = default;

    virtual const DeviceInfo& device() const = 0;
    virtual const Settings& settings() const = 0;
    virtual Screen& screen() = 0;
    virtual Clock& clock() = 0;
    virtual Random& random() = 0;
    virtual Http& http() = 0;
    virtual Alerts& alerts() = 0;
    virtual PhotoLibrary& photoLibrary() = 0;
    virtual PictureSource& camera() = 0;

    // Null where the device does not support it.
    virtual Sharing* sharing() = 0;
    virtual Analytics* analytics() = 0;
    virtual Banner* banner() = 0;
    virtual StatusBar* statusBar() = 0;

    virtual void openUrl(const std::string& url) = 0;
    /// Ends the app once the current event has been handled.
    virtual void exit() = 0;

    Signal<> deactivated;  ///< The app has gone to the background.
    Signal<> activated;
};

}  // namespace vizlume
