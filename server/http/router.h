#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json.h"

namespace server {

enum class Status {
    Ok = 200,
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    Conflict = 409,
    TooLarge = 413,
    ServerError = 500,
};

struct HttpRequest {
    std::string method;
    std::string path;  ///< decoded; a route that ends in "/" is given only what follows it
    std::string bearer;
    std::string body;

    /// Throws `Status::BadRequest` unless the body is JSON of the record's shape.
    template <class Record>
    Record json() const {
        auto record = platform::json::tryRead<Record>(body, platform::json::Types::Strict);
        if (!record) throw Status::BadRequest;
        return std::move(*record);
    }

    /// A field of a posted form; empty when it is missing.
    std::string formField(std::string_view name) const;
};

struct HttpResponse {
    std::string body = "{}";
    std::string contentType = "application/json";
    Status status = Status::Ok;
};

/// Finds a request's handler. A handler ends with an error by throwing the `Status`.
class Router {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    static constexpr std::size_t kUsualBodyLimit = 64 << 10;
    static constexpr std::size_t kLargestBodyLimit = 1 << 20;

    /// A `path` that ends in "/" takes everything below it.
    void add(std::string method, std::string path, Handler handler, std::size_t bodyLimit = kUsualBodyLimit);

    /// Never throws: a handler's exception is logged and answered as a server error.
    HttpResponse answer(HttpRequest request) const;

private:
    struct Route {
        std::string method;
        std::string path;
        Handler handler;
        std::size_t bodyLimit;
    };

    std::vector<Route> routes_;
};

}  // namespace server
