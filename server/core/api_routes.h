#pragma once

namespace server {

class Backend;
class Router;

/// The frame around the features' handlers: finds out who is asking, decrypts, runs the request as one transaction,
/// adds the envelope and encrypts the reply under the pair that the request came with.
void addApiRoutes(Router& router, Backend& backend);

}  // namespace server
