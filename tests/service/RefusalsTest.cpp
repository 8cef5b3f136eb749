/*
 * Sends raw bytes to the running service, including requests that an ordinary HTTP client would
 * not produce, and checks the refusals that come back. `RawClient` writes its request over a plain
 * socket and reads until the service hangs up; `expectAlive` asks for a normal list to show that
 * others are still served. Both tests depend on the service closing the connection, since an
 * answer counts only once it has ended.
 */
#include <list>

#include <gmock/gmock.h>

#include <QTcpSocket>
#include <QUrl>

#include "service/BoundedServer.h"
#include "tests/service/RunningService.h"

namespace vizlume {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::StartsWith;

/// A client that sends exactly what it is given, and then nothing more.
class RawClient {
public:
    RawClient(const RunningService& service, const std::string& request) {
        const QUrl root(QString::fromStdString(service.process.rootUrl()));
        _socket.connectToHost(root.host(), static_cast<quint16>(root.port()));
        _socket.waitForConnected();
        _socket.write(QByteArray::fromStdString(request));
        // No event loop runs here, so the bytes leave while the socket is being waited on. The
        // call returns false when nothing is left to write or the connection broke.
        while (_socket.waitForBytesWritten()) {
        }
    }

    // Waiting for 0 ms still polls the socket, so a hang-up is noticed before the state is read.
    bool isWaiting() { return !_socket.waitForReadyRead(0) && _socket.state() == QTcpSocket::ConnectedState; }

    /// All that the service says before it hangs up.
    std::string answer() {
        // A socket that is already closed skips the wait, which would return false for it and be
        // taken for a time-out.
        if (_socket.state() == QTcpSocket::ConnectedState && !_socket.waitForDisconnected(20'000)) return "no end";
        return _socket.readAll().toStdString();
    }

private:
    QTcpSocket _socket;
};

auto isRefusal(int status, const std::string& reason) {
    return AllOf(StartsWith("HTTP/1.1 " + std::to_string(status)), EndsWith("\r\n\r\n" + reason + "\n"));
}

void expectAlive(RunningService& service) {
    EXPECT_THAT(service.get("/ap4vizlume/getItems.html?items=beard"), StartsWith("<result>"));
}

TEST(Refusals, BadRequestsGetAPlainAnswerAndTheServiceGoesOn) {
    RunningService service;
    const auto get = [](const std::string& path) { return "GET " + path + " HTTP/1.1\r\n\r\n"; };
    // The path carries the right key, so these requests are refused for their headers and bodies,
    // not for a wrong key.
    const std::string post = "POST " + service.detectionPath() + " HTTP/1.1\r\n";
    const std::string tooMuch(BoundedServer::kMaxBodyBytes + 1, 'x');
    const struct {
        std::string request;
        int status;
        const char* reason;
    } cases[] = {
        {get("/ap4vizlume/getItems.html?items=hats"), 400, "bad request"},
        {get("/ap4vizlume/getItems.html"), 400, "bad request"},
        {get("/items/../head.obj"), 404, "not found"},
        {get("/items/%2e%2e/%2e%2e/%2e%2e/etc/passwd"), 404, "not found"},
        {get("/items/thumbnails/../acce_beard_1_full.png"), 404, "not found"},
        {get("/items/"), 404, "not found"},
        {get("/etc/passwd"), 404, "not found"},
        {get("/items/" + std::string(8000, 'a')), 404, "not found"},
        {"\x16\x03\x01 nonsense\r\n\r\n", 400, "bad request"},
        {"GET / HTTP/1.1\r\nEndless: " + tooMuch, 400, "bad request"},
        {post + "Content-Length: 99999999999\r\n\r\n", 413, "too large"},
        {post + "Content-Length: " + std::to_string(tooMuch.size()) + "\r\n\r\n" + tooMuch, 413, "too large"},
        {post + "Transfer-Encoding: chunked\r\n\r\nFFFFFFF\r\n" + tooMuch, 400, "bad request"},
        {post + "Content-Encoding: gzip\r\nContent-Length: 1\r\n\r\nx", 415, "unsupported encoding"},
    };
    for (const auto& [request, status, reason] : cases) {
        EXPECT_THAT(RawClient(service, request).answer(), isRefusal(status, reason)) << request.substr(0, 100);
    }
    expectAlive(service);
}

TEST(Refusals, StalledClientsHoldNobodyUpAndAreSentAway) {
    RunningService service;
    // A list, because `RawClient` holds a socket that can be neither copied nor moved.
    std::list<RawClient> stalled;
    for (int i = 0; i < 10; ++i) {
        // One client of each pair stops inside a header line, the other after 3 of the 9 announced
        // body bytes.
        stalled.emplace_back(service, "GET /items/ HTTP/1.1\r\nHost: un");
        stalled.emplace_back(service, "POST " + service.detectionPath() + " HTTP/1.1\r\nContent-Length: 9\r\n\r\nPNG");
    }
    RawClient silent(service, "");
    expectAlive(service);
    // The silent client being still connected shows that the list was answered while connections
    // were held open, not after they had timed out.
    EXPECT_TRUE(silent.isWaiting());
    for (RawClient& client : stalled) EXPECT_THAT(client.answer(), isRefusal(400, "bad request"));
    EXPECT_EQ(silent.answer(), "");
}

}  // namespace
}  // namespace vizlume
