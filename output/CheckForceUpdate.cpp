/*
 * Sends the app's version to the service and reads the XML it answers with. Only a "flag" of
 * exactly "true" leads to the alert; a failed request, unreadable XML or another value lets the
 * app run on. The request and the alert take turns in _step.
 */
#include "output/CheckForceUpdate.h"

#include "app/common/Global.h"
#include "app/common/Helpers.h"
#include "app/common/Lang.h"
#include "platform/Log.h"
#include "platform/Xml.h"

namespace vizlume {

void CheckForceUpdate::check() {
    const HttpRequest request{Global.scriptUrl("checkForceUpdate.html"), "application/x-www-form-urlencoded",
                              encodeFields({{"appVersion", Global.appVersion}})};
    _step = _ed.host().http().send(request, [this](const HttpAnswer& answer) { onAnswer(answer); });
}

void CheckForceUpdate::onAnswer(const HttpAnswer& answer) {
    if (!answer) {
        logLine("update check: " + answer.error());
        return _ed.reportWarning("@CheckForceUpdate", "onIoErrorEvent");
    }
    const Result<XmlElement> record = parseXml(*answer);
    if (!record) return logLine("the update check's answer is no XML: " + record.error());
    if (record->childText("flag") == "true") showUpdateAlert();
}

/// An app may not end itself on iOS, so there the alert cannot be left.
void CheckForceUpdate::showUpdateAlert() {
    const bool ios = IsIos::execute();
    // Answering the alert ends the app, except on iOS, where the handler shows the same alert
    // again.
    _step = _ed.host().alerts().show({Lang.titleForceUpdate, Lang.txtForceUpdate, {ios ? "" : "OK"}},
                                     [this, ios](int) { ios ? showUpdateAlert() : _ed.host().exit(); });
}

}  // namespace vizlume
