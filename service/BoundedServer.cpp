#include "service/BoundedServer.h"

#include <chrono>

#include <malloc.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/Log.h"

namespace vizlume {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Threads mostly wait for clients, so there are more of them than cores.
constexpr std::size_t kThreads = 64;
/// With a heap of its own, every thread would hold on to the memory of the last photo that it saw.
constexpr int kHeaps = 2;
constexpr std::size_t kMaxHeadBytes = 32 << 10;
constexpr std::chrono::milliseconds kMaxPause = 3s;
constexpr std::chrono::milliseconds kMaxConnectionTime = 30s;
constexpr std::chrono::milliseconds kMaxDrainTime = 2s;

/// Owns a client's socket. Reading fails once the client pauses, takes too long in all or sends too much; the
/// library by itself limits only the pause, and only a body whose length is declared.
class Connection : public httplib::Stream {
public:
    explicit Connection(socket_t socket) : _socket(socket) {}

    ~Connection() override {
        // Closing with unread input resets the connection, and the client would lose our refusal.
        shutdown(_socket, SHUT_WR);
        _deadline = Clock::now() + kMaxDrainTime;
        for (char unread[16 << 10]; is_readable() && recv(_socket, unread, sizeof unread, 0) > 0;) {
        }
        close(_socket);
    }

    void allowBody() { _allowance = BoundedServer::kMaxBodyBytes; }

    ssize_t read(char* data, std::size_t size) override {
        if (_allowance == 0 || !is_readable()) return -1;
        const ssize_t count = recv(_socket, data, std::min(size, _allowance), 0);
        if (count > 0) _allowance -= static_cast<std::size_t>(count);
        return count;
    }

    ssize_t write(const char* data, std::size_t size) override {
        return is_writable() ? send(_socket, data, size, MSG_NOSIGNAL) : -1;
    }

    bool is_readable() const override { return awaits(POLLIN); }
    bool is_writable() const override { return awaits(POLLOUT); }
    socket_t socket() const override { return _socket; }
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}

private:
    bool awaits(short event) const {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(_deadline - Clock::now());
        pollfd request{_socket, event, 0};
        return left > 0ms && poll(&request, 1, static_cast<int>(std::min(left, kMaxPause).count())) > 0;
    }

    socket_t _socket;
    std::size_t _allowance = kMaxHeadBytes;
    Clock::time_point _deadline = Clock::now() + kMaxConnectionTime;
};

httplib::Server::HandlerResponse refuseUnreadBody(const httplib::Request& request, httplib::Response& response) {
    if (request.get_header_value<std::uint64_t>("Content-Length") > BoundedServer::kMaxBodyBytes) {
        response.status = 413;
    } else if (request.has_header("Content-Encoding") || request.is_multipart_form_data()) {
        response.status = 415;  // A compressed body could grow without bound, and nothing here takes parts.
    } else {
        return httplib::Server::HandlerResponse::Unhandled;
    }
    return httplib::Server::HandlerResponse::Handled;
}

void explainRefusal(const httplib::Request&, httplib::Response& response) {
    static const std::map<int, std::string> kReasons = {
        {404, "not found\n"}, {413, "too large\n"}, {415, "unsupported encoding\n"}, {500, "internal error\n"}};
    const auto reason = kReasons.find(response.status);
    response.set_content(reason == kReasons.end() ? "bad request\n" : reason->second, "text/plain");
}

void reportFailure(const httplib::Request&, httplib::Response& response, const std::exception_ptr& failure) {
    response.status = 500;
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        logLine(error.what());
    }
}

}  // namespace

BoundedServer::BoundedServer() {
    mallopt(M_ARENA_MAX, kHeaps);
    new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    set_tcp_nodelay(true);
    set_pre_routing_handler(refuseUnreadBody);
    set_error_handler(Handler(explainRefusal));
    set_exception_handler(reportFailure);
    // The library's default would let a second server share the port and take half of the requests.
    set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
}

std::optional<int> BoundedServer::bind(const std::string& host, int port) {
    if (port == 0) {
        port = bind_to_any_port(host);
    } else if (!bind_to_port(host, port)) {
        return std::nullopt;
    }
    // The library queues five connections, fewer than the app opens for its thumbnails.
    if (port < 0 || ::listen(svr_sock_, SOMAXCONN) != 0) return std::nullopt;
    return port;
}

bool BoundedServer::process_and_close_socket(socket_t socket) {
    Connection connection(socket);
    bool closedByClient = false;
    return process_request(connection, /*close_connection=*/true, closedByClient, [&](httplib::Request& request) {
        request.ranges.clear();  // Every answer is small and sent whole.
        connection.allowBody();
    });
}

}  // namespace vizlume
