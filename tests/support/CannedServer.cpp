/*
 * Listens on a free local port and writes one fixed answer to whatever arrives, over plain TCP or
 * TLS. The constructor only connects the handlers; they run later, from the event loop.
 */
#include "tests/support/CannedServer.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QSslKey>

namespace vizlume {
namespace {

// Needs the openssl program. Key and certificate both go to standard output, so the same PEM text
// serves both parsers below.
std::unique_ptr<QTcpServer> makeSelfSignedServer() {
    QProcess openssl;
    openssl.startCommand(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=127.0.0.1 -keyout - -out -");
    EXPECT_TRUE(openssl.waitForFinished() && openssl.exitCode() == 0);
    const QByteArray keyAndCertificate = openssl.readAllStandardOutput();
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(keyAndCertificate));
    tls.setPrivateKey(QSslKey(keyAndCertificate, QSsl::Ec));
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    auto server = std::make_unique<QSslServer>();
    server->setSslConfiguration(tls);
    return server;
}

}  // namespace

CannedServer::CannedServer(const QByteArray& answer, Security security)
    : _server(security == Security::None ? std::make_unique<QTcpServer>() : makeSelfSignedServer()) {
    QObject::connect(_server.get(), &QTcpServer::pendingConnectionAvailable, [this, answer] {
        QTcpSocket* socket = _server->nextPendingConnection();
        // The connection stays open without a word, which leaves the client waiting.
        if (answer.isEmpty()) return;
        QObject::connect(socket, &QTcpSocket::readyRead, [=] {
            socket->readAll();
            socket->write(answer);
            // Closes only after the bytes still waiting have been written.
            socket->disconnectFromHost();
        });
    });
    // Without a given port the system picks one, so the URL can be built only after this.
    EXPECT_TRUE(_server->listen(QHostAddress::LocalHost));
    _url = std::string(security == Security::None ? "http" : "https") +
           "://127.0.0.1:" + std::to_string(_server->serverPort()) + "/";
}

}  // namespace vizlume
