/*
 * Keeps a list of named listeners for one component and calls those that match a raised event.
 * Registrations are shared entries, so emptying one also reaches a dispatch that is already under
 * way.
 */
#include "app/frame/events/event_dispatcher.h"

namespace app {
namespace {

auto isPair(std::string_view eventName, const ListenerEvent::EventCallback& callback) {
    return [eventName, &callback](const std::shared_ptr<ListenerEvent>& entry) {
        return entry->eventName == eventName && entry->eventCallback == callback;
    };
}

}  // namespace

void EventDispatcher::AddEventListener(std::string_view eventName, ListenerEvent::EventCallback callback) {
    // An empty callback marks a listener whose owner is gone; such entries are swept out here, not
    // during dispatch.
    std::erase_if(list, [](const auto& entry) { return !entry->eventCallback; });
    if (closed_ || std::ranges::any_of(list, isPair(eventName, callback))) return;
    list.push_back(std::make_shared<ListenerEvent>(ListenerEvent{std::string(eventName), std::move(callback)}));
}

void EventDispatcher::RemoveEventListener(std::string_view eventName, const ListenerEvent::EventCallback& callback) {
    const auto found = std::ranges::find_if(list, isPair(eventName, callback));
    if (found == list.end()) return;
    (*found)->Destroy();
    list.erase(found);
}

void EventDispatcher::DispatchEvent(std::string_view eventName) {
    // Copied, since a listener might destroy the text behind the view.
    const std::string name(eventName);
    logs::debug("{}", name);
    // Listeners may change `list` while they run, so a copy is walked. `Destroy()` empties the
    // shared entry, which the copy sees too.
    const auto listeners = list;
    for (auto entry = listeners.rbegin(); entry != listeners.rend(); ++entry) {
        if ((*entry)->eventName == name) (*entry)->eventCallback(object(), name);
    }
}

void EventDispatcher::DestroyListener() {
    logs::debug("Destroyリスナー実行");
    InitListener();
    closed_ = true;
}

void EventDispatcher::InitListener() {
    for (const auto& entry : list) entry->Destroy();
    list.clear();
}

}  // namespace app
