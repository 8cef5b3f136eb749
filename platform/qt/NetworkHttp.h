#pragma once

#include <memory>

#include "platform/Http.h"

class QNetworkAccessManager;

namespace vizlume {

/// Real requests, answered from Qt's event loop. Certificates are checked.
class NetworkHttp : public Http {
public:
    /// The time-out is for the whole exchange, in real milliseconds.
    explicit NetworkHttp(int timeout = 30'000);
    ~NetworkHttp() override;

    Subscription send(const HttpRequest& request, std::function<void(const HttpAnswer&)> done) override;

private:
    int _timeout;
    std::unique_ptr<QNetworkAccessManager> _network;
};

}  // namespace vizlume
