#pragma once

namespace server {

class Backend;
class Router;

namespace cloud {

/// `/auth/`: anonymous and e-mail accounts, and their ID tokens.
void addAuthRoutes(Router& router, Backend& backend);
/// `/db/`: the key node and each user's own node.
void addDatabaseRoutes(Router& router, Backend& backend);
/// `/storage/` and `/web/`: the built content, and the thumbnails that users upload.
void addStorageRoutes(Router& router, Backend& backend);
/// `/push/`: tokens, topics and the messages waiting for a user.
void addPushRoutes(Router& router, Backend& backend);

}  // namespace cloud
}  // namespace server
