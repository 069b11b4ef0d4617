#pragma once

#include <functional>
#include <mutex>
#include <random>

#include "server/core/features.h"
#include "server/core/keys.h"
#include "server/http/router.h"

namespace server {

/// A server's data folder, opened and migrated, with the features that work on it. Safe on any thread.
class Backend {
public:
    explicit Backend(Options options);

    /// Runs `work` as one transaction, one at a time. An exception rolls it back.
    void transact(const std::function<void(Context&)>& work);

    /// The cloud user whose ID token the request shows. Throws `Status::Unauthorized` without a valid one.
    std::string bearerOf(const HttpRequest& request) const;

    /// A route's handler that works on this backend.
    Router::Handler serve(HttpResponse (*handler)(Backend&, const HttpRequest&)) {
        return std::bind_front(handler, std::ref(*this));
    }

    const Options options;
    const Keys keys;
    const Features features;

private:
    std::mutex mutex_;
    Db db_;
    std::mt19937_64 luck_;
};

}  // namespace server
