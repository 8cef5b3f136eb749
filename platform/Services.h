#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Result.h"
#include "platform/Signal.h"

namespace vizlume {

// The device's services. The host owns them. None blocks, and none answers before the call that asked has returned.

class Alerts {
public:
    struct Alert {
        std::string title;
        std::string message;
        std::vector<std::string> buttons;
    };

    virtual ~Alerts() = default;
    /// Alerts queue up. `pressed` gets the index of the button.
    virtual Subscription show(const Alert& alert, std::function<void(int)> pressed) = 0;
};

/// Where a picture comes from: the photo library or the camera.
class PictureSource {
public:
    /// After `open`: `cancelled`, `failed`, or `chosen` and later `loaded` with the picture's file.
    struct Listener {
        std::function<void()> cancelled;
        std::function<void(const Failure&)> failed;
        std::function<void()> chosen;
        std::function<void(const std::string& bytes)> loaded;
    };

    virtual ~PictureSource() = default;
    virtual bool isSupported() const = 0;
    virtual bool hasPermission() const { return true; }
    /// Fails when the question cannot be put.
    virtual Result<Subscription> requestPermission(std::function<void(bool granted)>) {
        return Failure{"this device has no permissions"};
    }
    virtual Subscription open(Listener listener) = 0;
};

class PhotoLibrary {
public:
    virtual ~PhotoLibrary() = default;
    virtual PictureSource& picker() = 0;
    /// Succeeds once the picture is stored whole. It replaces no other.
    virtual Result<> add(const Bitmap& picture) = 0;
};

class Sharing {
public:
    virtual ~Sharing() = default;
    virtual bool isServiceAvailable(std::string_view service) const = 0;
    virtual bool isGenericShareAvailable() const = 0;
    virtual void compose(std::string_view service, const std::string& message, const Bitmap& picture) = 0;
    virtual void share(const std::string& message, const Bitmap& picture, const std::string& fileName) = 0;
};

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void start(const std::string& propertyId) = 0;
    virtual Result<> enableAdIdCollection() = 0;
    virtual void event(const std::string& category, const std::string& action, const std::optional<std::string>& label,
                       std::optional<int> value) = 0;
    virtual void view(const std::string& name) = 0;
    virtual void exception(const std::string& description, bool fatal) = 0;
};

/// A banner as wide as the screen allows, centred at its top, over everything that the app draws.
class Banner {
public:
    virtual ~Banner() = default;
    virtual void init(const std::string& unitId) = 0;
    virtual void loadAdvertisingId() = 0;
    virtual Result<> show() = 0;
    virtual Result<> refresh() = 0;
    virtual void destroy() = 0;

    Signal<> advertisingIdLoaded;
    Signal<const std::string&> failedToReceive;  ///< with the reason
};

class StatusBar {
public:
    static constexpr int UIStatusBarStyleDefault = 1;
    static constexpr int UIStatusBarStyleLightContent = 2;

    virtual ~StatusBar() = default;
    virtual void setStatusBarStyle(int style) = 0;
    /// In points.
    virtual double getStatusBarHeight() const = 0;
    virtual double getPixelsPerPoint() const = 0;
};

}  // namespace vizlume
