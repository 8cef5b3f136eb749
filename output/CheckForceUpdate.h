#pragma once

#include "app/common/ED.h"

namespace vizlume {

/// Asks the service whether this version may still be used, and stops the app if not. Without an answer it runs on.
class CheckForceUpdate {
public:
    explicit CheckForceUpdate(ED& ed) : _ed(ed) {}

    void check();

private:
    void onAnswer(const HttpAnswer& answer);
    void showUpdateAlert();

    ED& _ed;
    Subscription _step;  ///< the request, then the alert
};

}  // namespace vizlume
