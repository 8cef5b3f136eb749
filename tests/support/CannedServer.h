#pragma once

#include <memory>
#include <string>

#include <QSslServer>

namespace vizlume {

/// A host on this machine that answers every request with the same bytes, or stalls when there are none. It works while
/// a Qt event loop runs.
class CannedServer {
public:
    enum class Security { None, SelfSigned };

    explicit CannedServer(const QByteArray& answer, Security security = Security::None);

    /// Ends in "/".
    const std::string& url() const { return _url; }

private:
    std::unique_ptr<QTcpServer> _server;
    std::string _url;
};

}  // namespace vizlume
