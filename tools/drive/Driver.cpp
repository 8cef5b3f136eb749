#include "tools/drive/Driver.h"

#include <algorithm>
#include <ostream>

#include "app/common/Helpers.h"
#include "app/common/PWaitingAnalysing.h"
#include "platform/Strings.h"
#include "stage/PSim.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Gestures.h"

namespace vizlume {
namespace {

// In milliseconds.
constexpr double kAlertCheckPeriod = 20;
/// A timer that is longer than this waits for the user, or for nothing; a shorter one is a step of some work.
constexpr double kLongestStep = 300;
constexpr double kSettleLimit = 60'000;

}  // namespace

Result<> Driver::run(std::string_view line) {
    if (trimmed(line).starts_with('#')) return {};
    for (const std::string_view piece : split(line, ';')) {
        const std::string_view command = trimmed(piece);
        if (command.empty()) continue;
        const Result<> outcome = runCommand(*this, command);
        if (!outcome) return Failure{concat(command, ": ", outcome.error())};
        answerAlerts();
    }
    return {};
}

void Driver::wait(double milliseconds) {
    do {
        _host.advance(std::min(milliseconds, kAlertCheckPeriod));
        answerAlerts();
    } while ((milliseconds -= kAlertCheckPeriod) > 0);
}

void Driver::step() {
    wait(std::clamp(_host.clock().nextDue() - _host.clock().now(), 1e-3, kAlertCheckPeriod));
}

void Driver::drawFrames(int count) {
    const Subscription counting = _app.screens().spSim->faceDrawn.connect([&] { --count; });
    while (count > 0) step();
}

Result<> Driver::settle() {
    const double limit = _host.clock().now() + kSettleLimit;
    // Only a frame that comes after all the work shows its result.
    bool drawn = false;
    const Subscription frames = _app.screens().spSim->faceDrawn.connect([&] { drawn = isSettled(); });
    while (!drawn || !isSettled()) {
        if (_host.clock().now() > limit) return Failure{"the app does not come to rest"};
        step();
    }
    return {};
}

bool Driver::isSettled() {
    if (_app.screens().spWaitingAnalysing->visible()) return false;
    return !_host.clock().isBusy(kLongestStep) && !isGliding(_host.screen());
}

void Driver::answerAlerts() {
    ScriptedAlerts& alerts = _host.alerts();
    // An alert that a button brings up waits for the next round: one that always comes back must not hang the driver.
    for (const size_t shown = alerts.shown.size(); _alertsSeen < shown; ++_alertsSeen) {
        const Alerts::Alert& alert = alerts.shown[_alertsSeen];
        if (transcript) {
            *transcript << "alert " << alert.title << " | " << StrReplace::replace(alert.message, "\n", " ")
                        << std::endl;
        }
        if (answersAlerts && alerts.isOpen()) alerts.press();
    }
}

}  // namespace vizlume
