#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "app/common/EditState.h"
#include "platform/Host.h"

namespace vizlume {

/// The one object through which the parts of the app meet: the edit state, the event hub, the analytics tracker and the
/// way to the host. `Main` owns it and makes it after `Lang` is filled; it outlives every screen that holds it.
class ED : public EditState {
public:
    explicit ED(Host& host);

    Host& host() const { return _host; }
    Clock& clock() const { return _host.clock(); }
    Screen& screen() const { return _host.screen(); }

    /// Re-sends a name on the hub's list as "_" + name and drops any other. All listeners have run when it returns.
    void dispatchEvt(std::string_view name);
    /// Listens for the rest of the run to a re-sent name, which must be "_" and a name on the hub's list.
    void addEventListener(std::string_view resentName, std::function<void()> listener);

    // Analytics. Without a tracker nothing is reported.

    void GAT_Event(const std::string& src, const std::string& name, const std::optional<std::string>& label = {},
                   int value = 0);
    void GAT_View(const std::string& desc);
    /// Also leaves the description on standard error, with or without a tracker.
    void GAT_Exception(bool fatal, const std::string& desc);
    void enableAdIdCollection();

    /// `GAT_Exception` in the usual form: "WARN", the source, "msg=" and the details. Most sources begin with "@".
    void reportWarning(std::string_view source, std::string_view details);
    /// The same for a fatal one, with "ERROR".
    void reportError(std::string_view source, std::string_view details);

private:
    Host& _host;
    std::map<std::string, Signal<>, std::less<>> _hub;
};

}  // namespace vizlume
