#include "server/server.h"

#include "server/cloud/routes.h"
#include "server/core/api_routes.h"
#include "server/core/backend.h"
#include "server/http/listener.h"

namespace server {
namespace {

// An open connection keeps a thread to itself.
constexpr int kThreadsInsideApp = 16;
constexpr int kThreadsAlone = 128;

Router routesOf(Backend& backend) {
    Router router;
    cloud::addAuthRoutes(router, backend);
    cloud::addDatabaseRoutes(router, backend);
    cloud::addStorageRoutes(router, backend);
    cloud::addPushRoutes(router, backend);
    addApiRoutes(router, backend);
    return router;
}

}  // namespace

struct Server::Parts {
    explicit Parts(const Options& options)
        : backend(options),
          listener(options.host, options.port, options.insideApp ? kThreadsInsideApp : kThreadsAlone,
                   routesOf(backend)) {}

    Backend backend;
    Listener listener;
};

Server::Server(Options options) : parts_(std::make_unique<Parts>(options)) {}

Server::~Server() = default;

const std::string& Server::url() const { return parts_->listener.url(); }

void Server::transact(const std::function<void(Context&)>& work) { parts_->backend.transact(work); }

}  // namespace server
