#pragma once

#include "app/frame/events/velmor_event.h"
#include "app/prelude.h"

namespace app {

/// One registration with an `EventDispatcher`.
struct ListenerEvent {
    /// Receives the object that raised the event and the event's name, or takes no arguments at all.
    using EventCallback = Callback<Object&, const std::string&>;

    void Destroy() { eventCallback = nullptr; }

    std::string eventName;
    EventCallback eventCallback;
};

/// A component that raises named events on itself.
///
/// It is open until `DestroyListener` and closed for good afterwards: then it takes and calls no listener. A listener
/// whose owner is gone is dropped, so neither side has to tidy up when it is destroyed.
class EventDispatcher : public Component {
public:
    /// A pair that is already registered is not added again.
    void AddEventListener(std::string_view eventName, ListenerEvent::EventCallback callback);
    void RemoveEventListener(std::string_view eventName, const ListenerEvent::EventCallback& callback);

    /// Calls the listeners of that name, newest first. One that is added meanwhile waits for the next time, one that
    /// is removed meanwhile is not called, and one that fails does not stop the others.
    void DispatchEvent(std::string_view eventName);

    /// Drops every listener and closes the dispatcher.
    void DestroyListener();

    /// Drops every listener.
    void InitListener();

    bool closed() const { return closed_; }

    /// How many listeners are registered.
    size_t listenerCount() const { return list.size(); }

private:
    std::vector<std::shared_ptr<ListenerEvent>> list;
    bool closed_ = false;
};

}  // namespace app
