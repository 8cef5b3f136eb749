#pragma once

#include <optional>
#include <string>

#include <httplib.h>

namespace vizlume {

/// An HTTP server on which no client can take much memory or hold a thread for long: a connection serves one request,
/// which must be small and arrive promptly. Every refusal has one line of plain text as its body.
class BoundedServer : public httplib::Server {
public:
    /// A mini image is at most 2.6 MB as PNG.
    static constexpr std::size_t kMaxBodyBytes = 8 << 20;

    BoundedServer();

    /// Takes `port`, or a free one for 0, and gives its number. Clients wait from now until `listen_after_bind`.
    std::optional<int> bind(const std::string& host, int port);

private:
    bool process_and_close_socket(socket_t socket) override;
};

}  // namespace vizlume
