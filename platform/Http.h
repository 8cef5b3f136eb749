#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "platform/Result.h"
#include "platform/Signal.h"

namespace vizlume {

/// A POST when it has a content type, else a GET.
struct HttpRequest {
    std::string url;
    std::string contentType;
    std::string body;
};

/// The body of a successful answer. An error status, a redirection and the time-out are failures like a dead network.
using HttpAnswer = Result<std::string>;

class Http {
public:
    virtual ~Http() = default;

    /// Calls `done` once, and never before it has returned.
    virtual Subscription send(const HttpRequest& request, std::function<void(const HttpAnswer&)> done) = 0;
};

/// Encodes all but letters, digits, "-._~" and the characters of `keep`.
std::string percentEncode(std::string_view text, std::string_view keep = {});

/// "name=value&name=value", for a query or a form.
std::string encodeFields(std::initializer_list<std::pair<std::string_view, std::string_view>> fields);

/// HTTPS, or plain HTTP to this machine: the only addresses that a request goes to.
bool isSafeUrl(std::string_view url);

}  // namespace vizlume
