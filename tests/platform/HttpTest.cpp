#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include "platform/headless/ScriptedServices.h"

namespace vizlume {
namespace {

using testing::HasSubstr;

/// Answers every request with the same bytes, or stalls when there are none. Gives its address without the scheme.
std::string serve(QTcpServer& server, const QByteArray& answer) {
    QObject::connect(&server, &QTcpServer::pendingConnectionAvailable, [&server, answer] {
        QTcpSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [=] {
            if (answer.isEmpty()) return;
            socket->readAll();
            socket->write(answer);
            socket->disconnectFromHost();
        });
    });
    server.listen(QHostAddress::LocalHost);
    return "127.0.0.1:" + std::to_string(server.serverPort()) + "/?ap_key=secret";
}

const QByteArray kGoodAnswer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhi";

TEST(Http, OnlyAWholeSuccessfulAnswerCounts) {
    QTcpServer good;
    EXPECT_EQ(*ScriptedHttp::fetch({"http://" + serve(good, kGoodAnswer)}), "hi");

    for (const char* answer : {"HTTP/1.1 500 Oops\r\nContent-Length: 2\r\n\r\nhi",
                               "HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:1/\r\nContent-Length: 0\r\n\r\n",
                               "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhi", ""}) {
        QTcpServer server;
        const HttpAnswer result = ScriptedHttp::fetch({"http://" + serve(server, answer)}, 500);
        ASSERT_FALSE(result) << answer;
        EXPECT_THAT(result.error(), Not(HasSubstr("secret")));
    }
}

TEST(Http, AnUntrustedCertificateIsRefused) {
    const QTemporaryDir directory;
    QFile pem(directory.filePath("self-signed.pem"));
    ASSERT_EQ(QProcess::execute("openssl", QStringList{"req", "-x509", "-newkey", "ec", "-pkeyopt",
                                                       "ec_paramgen_curve:P-256", "-nodes", "-subj", "/CN=127.0.0.1",
                                                       "-keyout", pem.fileName(), "-out", pem.fileName()}),
              0);
    ASSERT_TRUE(pem.open(QIODevice::ReadOnly));
    const QByteArray keyAndCertificate = pem.readAll();
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(keyAndCertificate));
    tls.setPrivateKey(QSslKey(keyAndCertificate, QSsl::Ec));
    QSslServer server;
    server.setSslConfiguration(tls);
    const HttpRequest request{"https://" + serve(server, kGoodAnswer)};

    const HttpAnswer refused = ScriptedHttp::fetch(request);
    ASSERT_FALSE(refused);
    EXPECT_THAT(refused.error(), HasSubstr("certificate"));
}

TEST(Http, PlainRequestsStayOnThisMachine) {
    for (const char* url : {"https://example.org/", "http://localhost:80/", "http://127.0.0.1/", "http://[::1]:9/"}) {
        EXPECT_TRUE(isSafeUrl(url)) << url;
    }
    for (const char* url : {"http://example.org/", "http://127.0.0.1@example.org/", "file:///etc/passwd", "/x", ""}) {
        EXPECT_FALSE(isSafeUrl(url)) << url;
    }
    EXPECT_FALSE(ScriptedHttp::fetch({"file:///etc/passwd"}));
    EXPECT_EQ(encodeFields({{"os", "a b&c=é"}, {"v", "1.0"}}), "os=a%20b%26c%3D%C3%A9&v=1.0");
}

}  // namespace
}  // namespace vizlume
