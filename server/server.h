#pragma once

#include <functional>
#include <memory>
#include <string>

#include "server/options.h"

namespace server {

struct Context;

/// The API and the cloud backend, served from threads of their own for as long as this object lives.
class Server {
public:
    /// Makes the data folder, its database and its key if need be, and is listening when it returns.
    /// Throws `std::runtime_error` when the folder or the port cannot be used.
    explicit Server(Options options = {});

    /// Finishes the requests under way; idle connections do not hold it up.
    ~Server();

    /// Such as "http://127.0.0.1:40123".
    const std::string& url() const;

    /// Runs `work` on the database as one transaction, between two requests.
    void transact(const std::function<void(Context&)>& work);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace server
