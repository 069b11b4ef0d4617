#pragma once

#include "app/prelude.h"
#include "platform/json.h"

/// The short way to send a request to the app's server; `APIConnectManager` says what becomes of it.
///
///     api::post("home", {this, &TopMenu::getJson});
///     api::post("useStaminaItem", UseStaminaItemJson{"coin"}, {this, &Credits::getJson}, {this, &Credits::unlock});
///
///     void TopMenu::getJson(const std::string& text) { iconOrderList = json::read<TopMenuList>(text); }
namespace app::api {

/// Receives the reply's JSON text, after its envelope has reached `StatusKeeper`.
using OnReply = Callback<const std::string&>;

/// `failed` is called once the user has been shown the failure.
void postJson(std::string_view name, std::string body, OnReply reply, Callback<> failed = {});

/// Sends "{}".
inline void post(std::string_view name, OnReply reply, Callback<> failed = {}) {
    postJson(name, "{}", std::move(reply), std::move(failed));
}

template <json::detail::Record Body>
void post(std::string_view name, const Body& body, OnReply reply, Callback<> failed = {}) {
    postJson(name, json::write(body), std::move(reply), std::move(failed));
}

}  // namespace app::api
