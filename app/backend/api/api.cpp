/*
 * Hands each request to the `APIConnectManager` singleton as an encrypted "POST", with `name`
 * appended to the server's url.
 */
#include "app/backend/api/api.h"

#include "app/backend/api/api_connect_manager.h"

namespace app {

void api::postJson(std::string_view name, std::string body, OnReply reply, Callback<> failed) {
    APIConnectManager::Instance().Connect(Setting::GetServerURL().append(name), std::move(body), std::move(reply), true,
                                          "POST", std::move(failed));
}

}  // namespace app
