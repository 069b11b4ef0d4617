#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The HTTP client. Calls block, so they belong on a worker; any number may run at once, and connections are reused.
///
/// Plain HTTP is spoken only to loopback and verified HTTPS to anything else. Redirects are not followed.
namespace platform::http {

using Fields = std::vector<std::pair<std::string, std::string>>;

struct Request {
    std::string method = "GET";
    std::string url;
    std::string body;
    std::string contentType;
    std::string bearer;                    ///< sent as "Authorization: Bearer ..." unless empty
    std::size_t sizeLimit = 16 << 20;      ///< of the reply's body
    std::chrono::milliseconds timeout{0};  ///< zero: none, but a connection that stays silent for a minute fails
};

/// Why there is no HTTP reply.
enum class Failure { None, Network, TooLarge };

struct Response {
    Failure failure = Failure::None;
    int status = 0;  ///< 0 with a failure
    std::string body;
    std::string error;  ///< describes the failure, for the log

    bool networkError() const { return failure != Failure::None; }
    bool httpError() const { return status >= 400; }
    bool ok() const { return status >= 200 && status < 300; }

    static Response failed(std::string error = "no connection") { return {Failure::Network, 0, {}, std::move(error)}; }
};

Response send(const Request& request);

/// "a=1&b=2", escaped: a form's body or an address's query.
std::string encodeFields(const Fields& fields);

/// A POST of `fields` as application/x-www-form-urlencoded.
Request formPost(std::string url, const Fields& fields);

/// Whether `url` is an address on this machine.
bool isLoopback(std::string_view url);

using Transport = Response (*)(const Request&);
using Interceptor = std::function<Response(const Request&, Transport network)>;

/// Passes every exchange through `interceptor`, on the caller's thread. It may answer by itself, or call `network`
/// and keep or lose the reply. An empty one ends that.
void setInterceptor(Interceptor interceptor);

/// While set, exchanges under way end at once with a network error, and so do new ones. For shutting down.
void setAborted(bool aborted);

}  // namespace platform::http
