/*
 * Stands in for network, alerts, pictures, analytics and banner by noting calls and answering from
 * public fields. Answers to requests, permission questions and picture openings are scheduled on
 * the shared clock, so they arrive as the host's time advances. Alerts instead wait in a queue
 * until `press` answers them.
 */
#include "platform/headless/ScriptedServices.h"

#include <cassert>

#include <QEventLoop>

#include "platform/Numbers.h"
#include "platform/qt/NetworkHttp.h"

namespace vizlume {

Subscription ScriptedHttp::send(const HttpRequest& request, std::function<void(const HttpAnswer&)> done) {
    requests.push_back(request);
    // The request is copied, but `server` is consulted only when the latency is over, so a server
    // replaced in the meantime gives the answer.
    return _clock.after(latency, [=, this] { done(server(request)); });
}

HttpAnswer ScriptedHttp::fetch(const HttpRequest& request, int timeout) {
    NetworkHttp network(timeout);
    QEventLoop loop;
    std::optional<HttpAnswer> result;
    const Subscription pending = network.send(request, [&](const HttpAnswer& answer) {
        result = answer;
        loop.quit();
    });
    // An answer that came during `send` must skip the loop: a `quit` before `exec` has no effect,
    // and the wait would not end.
    if (!result) loop.exec();
    return *result;
}

Subscription ScriptedAlerts::show(const Alert& alert, std::function<void(int)> pressed) {
    shown.push_back(alert);
    return _open.emplace_back(std::move(pressed)).subscription();
}

void ScriptedAlerts::press(int button) {
    assert(isOpen());
    // The alert leaves the queue before its callback runs, so a handler that shows another alert
    // or checks `isOpen` finds the queue already up to date.
    const Callback<int> pressed = _open.front();
    _open.pop_front();
    pressed.finish(button);
}

Result<Subscription> ScriptedPictureSource::requestPermission(std::function<void(bool)> answer) {
    if (permission == Permission::CannotAsk) return Failure{"the question cannot be put"};
    // `WillGrant` turns into `Granted` only when the answer is due, and later questions then get
    // true at once. `WillRefuse` stays as it is and answers false.
    return _clock.after(0, [=, this] {
        if (permission == Permission::WillGrant) permission = Permission::Granted;
        answer(hasPermission());
    });
}

Subscription ScriptedPictureSource::open(Listener listener) {
    ++timesOpened;
    const Callback<const std::string&> loaded(listener.loaded);
    // Taking `next` here, not when the callback runs, ties it to this opening. A second opening
    // without a new value is cancelled.
    _loading = _clock.after(0, [=, this, picture = std::exchange(next, std::nullopt)] {
        if (!loaded.active()) return;
        if (!picture) return listener.cancelled();
        if (!*picture) return listener.failed(picture->failure());
        _loading = _clock.after(loadingTime, [=] { loaded.finish(**picture); });
        listener.chosen();
    });
    return loaded.subscription();
}

Result<> RecordingAnalytics::enableAdIdCollection() {
    if (refusesAdId) return Failure{"refused"};
    collectsAdId = true;
    return {};
}

void RecordingAnalytics::event(const std::string& category, const std::string& action,
                               const std::optional<std::string>& label, std::optional<int> value) {
    // A label that is present but empty still adds its bar: category "a", action "b", label "" and
    // value 3 give "event a|b|=3".
    reports.push_back("event " + category + "|" + action + (label ? "|" + *label : "") +
                      (value ? "=" + std::to_string(*value) : ""));
}

void RecordingBanner::loadAdvertisingId() {
    _loading = _clock.after(0, [this] { advertisingIdLoaded.emit(); });
}

Result<> RecordingBanner::record(const std::string& call) {
    calls.push_back(call + " " + std::to_string(toInt(_clock.now() / 1000)));
    // The call is noted even when the outcome is a failure.
    return outcome;
}

}  // namespace vizlume
