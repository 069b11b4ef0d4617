#pragma once

#include <memory>
#include <string>

#include "server/http/router.h"

namespace server {

/// Accepts HTTP connections and has the router answer them, on a pool of threads, until it is destroyed.
class Listener {
public:
    /// Port 0 takes a free one. Throws `std::runtime_error` when it cannot listen there.
    Listener(const std::string& host, int port, int threads, Router router);
    ~Listener();

    const std::string& url() const { return url_; }

private:
    class Engine;
    std::unique_ptr<Engine> engine_;
    std::string url_;
};

}  // namespace server
