#pragma once

#include "app/frame/events/event_dispatcher.h"

namespace platform::http {
struct Response;
}

namespace app {

/// Posts one store receipt to the server with "purchase", on the API's wire, and reports every outcome to its caller.
///
/// The callback receives the reply's JSON text when the server accepted the receipt, "error" when it answered
/// "error100" or refused, and "none" when nothing could be posted: no user id yet, or a network or HTTP failure. It
/// never retries or signs in again, and of the reply it keeps only the coins, the diamonds and a new cipher pair.
class PurchaseConnect : public EventDispatcher {
public:
    using EventCallback = Callback<const std::string&>;

    static PurchaseConnect& Instance();

    /// No receipt is in flight. The diamond store lowers it before it posts and raises it in its callback; the poster
    /// raises it too as it answers.
    bool isPurchase = true;

    void Connect(std::string url, std::string json, EventCallback eventCallback);

private:
    void onResponse(const platform::http::Response& response);
    void answer(const std::string& text);

    EventCallback eventCallback;
    std::string _sendJson;
    std::string _fireBaseUrl;
};

}  // namespace app
