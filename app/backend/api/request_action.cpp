/*
 * Sends an action's request once `ready` holds and finishes the action on an update after the
 * reply.
 */
#include "app/backend/api/request_action.h"

namespace app {

void RequestAction::onEnter() {
    // Cleared before `setOnce`, because `Set` may post within this very call.
    runningLoginFlag = serverLoginFlag = false;
    set_ = false;
    setOnce();
}

void RequestAction::onUpdate() {
    setOnce();
    // When `Set` has posted nothing, there is no reply to wait for.
    if (set_ && (serverLoginFlag || !runningLoginFlag)) finish();
}

void RequestAction::setOnce() {
    if (set_ || !ready()) return;
    set_ = true;
    Set();
}

void RequestAction::postJson(std::string_view name, std::string body) {
    runningLoginFlag = true;
    const auto onReply = [this, entry = entry_](const std::string& text) {
        if (entry == entry_) serverLoginFlag = true;
        getJson(text);
    };
    const auto onFailure = [this, entry = entry_] {
        if (entry == entry_) machine().send(kFailed);
    };
    api::postJson(name, std::move(body), {this, onReply}, {this, onFailure});
}

}  // namespace app
