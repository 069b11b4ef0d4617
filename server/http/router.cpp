#include "server/http/router.h"

#include "platform/log.h"
#include "platform/text.h"

namespace server {

std::string HttpRequest::formField(std::string_view name) const {
    std::string start = std::string(name) + '=';
    for (const std::string& field : platform::text::split(body, '&')) {
        if (field.starts_with(start)) {
            return platform::text::percentDecode(platform::text::replaceAll(field.substr(start.size()), "+", " "));
        }
    }
    return {};
}

void Router::add(std::string method, std::string path, Handler handler, std::size_t bodyLimit) {
    routes_.push_back({std::move(method), std::move(path), std::move(handler), bodyLimit});
}

HttpResponse Router::answer(HttpRequest request) const {
    auto route = std::ranges::find_if(routes_, [&](const Route& candidate) {
        bool below = candidate.path.ends_with('/') && request.path.starts_with(candidate.path);
        return candidate.method == request.method && (below || candidate.path == request.path);
    });
    if (route == routes_.end()) return {.status = Status::NotFound};
    if (request.body.size() > route->bodyLimit) return {.status = Status::TooLarge};
    request.path.erase(0, route->path.size());
    try {
        return route->handler(request);
    } catch (Status status) {
        return {.status = status};
    } catch (const std::exception& error) {
        platform::logs::error("The server failed at {}: {}", route->path, error.what());
        return {.status = Status::ServerError};
    }
}

}  // namespace server
