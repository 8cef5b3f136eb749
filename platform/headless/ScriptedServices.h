#pragma once

#include <deque>
#include <set>

#include "platform/Clock.h"
#include "platform/Http.h"
#include "platform/Services.h"

namespace vizlume {

// The services of the headless host. Their public fields say how they behave and record what they were asked.

/// Requests take no virtual time but `latency`, and are answered in the order in which they were sent.
class ScriptedHttp : public Http {
public:
    explicit ScriptedHttp(Clock& clock) : _clock(clock) {}
    Subscription send(const HttpRequest& request, std::function<void(const HttpAnswer&)> done) override;

    /// Makes the request over the real network and waits for it, at most `timeout` real milliseconds.
    static HttpAnswer fetch(const HttpRequest& request, int timeout = 60'000);

    std::function<HttpAnswer(const HttpRequest&)> server = [](const HttpRequest& request) { return fetch(request); };
    double latency = 0;
    std::vector<HttpRequest> requests;

private:
    Clock& _clock;
};

class ScriptedAlerts : public Alerts {
public:
    Subscription show(const Alert& alert, std::function<void(int)> pressed) override;

    bool isOpen() const { return !_open.empty(); }
    /// Presses a button of the oldest open alert.
    void press(int button = 0);

    std::vector<Alert> shown;

private:
    std::deque<Callback<int>> _open;
};

class ScriptedPictureSource : public PictureSource {
public:
    enum class Permission { Granted, WillGrant, WillRefuse, CannotAsk };

    explicit ScriptedPictureSource(Clock& clock) : _clock(clock) {}
    bool isSupported() const override { return supported; }
    bool hasPermission() const override { return permission == Permission::Granted; }
    Result<Subscription> requestPermission(std::function<void(bool)> answer) override;
    Subscription open(Listener listener) override;

    bool supported = true;
    Permission permission = Permission::Granted;
    /// What the next opening gives: a file's bytes or a failure. With nothing, the user cancels.
    std::optional<Result<std::string>> next;
    double loadingTime = 0;
    int timesOpened = 0;

private:
    Clock& _clock;
    Subscription _loading;
};

class RecordingSharing : public Sharing {
public:
    struct Shared {
        std::string serviceOrFileName;
        std::string message;
        Bitmap picture;
    };

    bool isServiceAvailable(std::string_view service) const override { return services.contains(service); }
    bool isGenericShareAvailable() const override { return generic; }
    void compose(std::string_view service, const std::string& message, const Bitmap& picture) override {
        shared.push_back({std::string(service), message, picture});
    }
    void share(const std::string& message, const Bitmap& picture, const std::string& fileName) override {
        shared.push_back({fileName, message, picture});
    }

    std::set<std::string, std::less<>> services{"FACEBOOK", "TWITTER", "SINAWEIBO", "SMS"};
    bool generic = true;
    std::vector<Shared> shared;
};

class RecordingAnalytics : public Analytics {
public:
    void start(const std::string& propertyId) override { property = propertyId; }
    Result<> enableAdIdCollection() override;
    void event(const std::string& category, const std::string& action, const std::optional<std::string>& label,
               std::optional<int> value) override;
    void view(const std::string& name) override { reports.push_back("view " + name); }
    void exception(const std::string& description, bool fatal) override {
        reports.push_back((fatal ? "fatal " : "exception ") + description);
    }

    std::string property;
    bool refusesAdId = false;
    bool collectsAdId = false;
    /// "event CATEGORY|ACTION[|LABEL][=VALUE]", "view NAME", "exception TEXT" or "fatal TEXT".
    std::vector<std::string> reports;
};

class RecordingBanner : public Banner {
public:
    explicit RecordingBanner(Clock& clock) : _clock(clock) {}
    void init(const std::string& unitId) override { unit = unitId; }
    void loadAdvertisingId() override;
    Result<> show() override { return record("show"); }
    Result<> refresh() override { return record("refresh"); }
    void destroy() override { static_cast<void>(record("destroy")); }

    std::string unit;
    Result<> outcome;
    /// "show 5", "refresh 50": the call and the second.
    std::vector<std::string> calls;

private:
    Result<> record(const std::string& call);

    Clock& _clock;
    Subscription _loading;
};

class RecordingStatusBar : public StatusBar {
public:
    void setStatusBarStyle(int style) override { styles.push_back(style); }
    double getStatusBarHeight() const override { return points; }
    double getPixelsPerPoint() const override { return 3; }

    double points = 20;
    std::vector<int> styles;
};

}  // namespace vizlume
