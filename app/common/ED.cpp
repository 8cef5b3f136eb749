/*
 * Sets up a fixed set of signals and a tracker in the constructor, then passes events and reports
 * to them. An event sent as "Clicked_ColorList" is heard under "_Clicked_ColorList", since only
 * the listener's name carries the underscore. `Global.flg_analytics` guards the use of the tracker
 * after the start.
 */
#include "app/common/ED.h"

#include <cassert>

#include "app/common/Global.h"
#include "app/common/Helpers.h"
#include "app/common/HubList.h"
#include "platform/Log.h"
#include "platform/Strings.h"

namespace vizlume {

ED::ED(Host& host) : _host(host) {
    // Naming a key creates its signal; later calls only look names up, so the set is complete
    // here.
    for (const std::string& name : hubList()) _hub[name];

    if (!host.analytics()) {
        logLine("analytics is off");
        return;
    }
    host.analytics()->start(forThisPlatform(host.settings().analyticsPropertyId));
    // Must be set before `enableAdIdCollection`, which does nothing while it is false.
    Global.flg_analytics = true;
    if (IsIos::execute()) enableAdIdCollection();
}

void ED::dispatchEvt(std::string_view name) {
    if (const auto listed = _hub.find(name); listed != _hub.end()) listed->second.emit();
}

void ED::addEventListener(std::string_view resentName, std::function<void()> listener) {
    assert(resentName.starts_with('_') && _hub.contains(resentName.substr(1)));
    _hub.find(resentName.substr(1))->second.listen(std::move(listener));
}

void ED::GAT_Event(const std::string& src, const std::string& name, const std::optional<std::string>& label,
                   int value) {
    // A value of 0 goes out as no value at all.
    if (Global.flg_analytics) _host.analytics()->event(src, name, label, value ? std::optional(value) : std::nullopt);
}

void ED::GAT_View(const std::string& desc) {
    if (Global.flg_analytics) _host.analytics()->view(desc);
}

void ED::GAT_Exception(bool fatal, const std::string& desc) {
    logLine(desc);
    if (Global.flg_analytics) _host.analytics()->exception(desc, fatal);
}

void ED::enableAdIdCollection() {
    if (Global.flg_analytics && !_host.analytics()->enableAdIdCollection()) {
        reportError("@ED", "enableAdIdCollection failured.\u3000");
    }
}

void ED::reportWarning(std::string_view source, std::string_view details) {
    GAT_Exception(false, concat("WARN ", source, " msg=", details));
}

void ED::reportError(std::string_view source, std::string_view details) {
    GAT_Exception(true, concat("ERROR ", source, " msg=", details));
}

}  // namespace vizlume
