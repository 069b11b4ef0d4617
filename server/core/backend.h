#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <vector>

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

    /// The same for work that often only reads, such as a request's. It runs first on a reader, beside the writer and
    /// the other readers; if it comes to change anything or to draw luck, that attempt stops before it does, and
    /// `work` runs again under `transact`. So `work` must start afresh each time and touch nothing outside the
    /// database before it writes.
    void readOrTransact(const std::function<void(Context&)>& work);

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
    class Lease;

    std::mutex mutex_;
    Db db_;
    std::mt19937_64 luck_;

    std::mutex readersMutex_;
    std::vector<std::unique_ptr<Db>> idleReaders_;
};

}  // namespace server
