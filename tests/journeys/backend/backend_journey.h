#pragma once

#include "app/backend/api/api.h"
#include "app/backend/api/api_connect_manager.h"
#include "app/frame/dialog/pop_up_button.h"
#include "app/frame/dialog/pop_up_manager.h"
#include "app/frame/events/velmor_behaviour.h"
#include "app/frame/scene/scene_controller.h"
#include "app/frame/scene/scene_router.h"
#include "engine/core/jobs.h"
#include "platform/files.h"
#include "platform/http.h"
#include "tests/driver/journey.h"

namespace app {

/// A screen with nothing on it, which is ready when its script says so.
struct BareScreen : VelmorBehaviour {
    void start() override { script ? script(*this) : ready(); }
    void ready() { DispatchEvent(VelmorEvent::SCENE_READY); }

    std::function<void(BareScreen&)> script;
};

// Named like the screens whose places they take, since a screen is given its ways out only on a root of its own class.
namespace standin {
struct Logo : BareScreen {};
struct Title : BareScreen {};
struct TopMenu : BareScreen {};
struct Calendar : BareScreen {};
}  // namespace standin

/// Runs the clients against the real server with bare screens, and lets a test tamper with the exchanges.
class BackendJourney : public driver::Journey, public Trackable {
protected:
    using Fake = std::function<http::Response()>;

    ~BackendJourney() override {
        quit();
        http::setInterceptor({});
    }

    /// Starts the app on a logo screen that does nothing. `settings` are lines of the settings file.
    void boot(std::string_view settings = {}) {
        files::write(options.launch.data / "settings.toml", settings);
        http::setInterceptor([this](const http::Request& request, http::Transport network) {
            sent.push_back(request.url);
            const auto fake =
                std::ranges::find_if(fakes_, [&](const auto& f) { return request.url.ends_with(f.first); });
            if (fake == fakes_.end()) return network(request);
            const Fake answer = fake->second;
            fakes_.erase(fake);
            return answer();
        });
        launch();
        for (const char* name : {"Logo", "Title", "TopMenu", "Calendar"}) defineScreen(name);
        untilScene("Logo");
    }

    /// Boots, signs in and opens the home menu.
    void bootSignedIn() {
        boot();
        client().Login({});
        settle();
        goHome();
    }

    void goHome() {
        SceneRouter::Instance()->ReturnTo("TopMenu");
        untilScene("TopMenu");
        sent.clear();
        heard.clear();
    }

    static void defineScreen(const std::string& name, std::function<void(BareScreen&)> script = {}) {
        scenes::define(name, [script](Object& root) { addStandIn(root).script = script; });
    }
    static BareScreen& addStandIn(Object& root) {
        if (root.name == "Logo") return root.add<standin::Logo>();
        if (root.name == "Title") return root.add<standin::Title>();
        if (root.name == "TopMenu") return root.add<standin::TopMenu>();
        if (root.name == "Calendar") return root.add<standin::Calendar>();
        throw std::invalid_argument("no stand-in for " + root.name);
    }

    /// Answers the next exchange whose address ends like that, in the server's place.
    void fakeNext(std::string ending, Fake answer) { fakes_.emplace_back(std::move(ending), std::move(answer)); }
    static Fake status(int code, std::string body = {}) {
        return [=] { return http::Response{.status = code, .body = body}; };
    }
    static Fake offline() {
        return [] { return http::Response::failed(); };
    }

    void settle() {
        until([] { return !jobs::busy(); });
    }

    /// Taps the dialog's OK.
    void dismiss(const Ref<Object>& dialog) {
        const auto buttons = dialog->allInChildren<PopUpButton>();
        const auto ok = std::ranges::find(buttons, PopUpButton::NOLMAL, &PopUpButton::test);
        ASSERT_NE(ok, buttons.end());
        tap("@" + (*ok)->object().path());
    }

    /// A callback of any kind that adds `word` to `heard`.
    template <class... Args>
    Callback<Args...> note(std::string word) {
        return {this, [this, word] { heard.push_back(word); }};
    }
    void post(const std::string& name) { api::post(name, note<const std::string&>(name), note(name + " failed")); }

    long timesSent(std::string_view ending) const {
        return std::ranges::count_if(sent, [&](const std::string& url) { return url.ends_with(ending); });
    }

    static APIConnectManager& client() { return APIConnectManager::Instance(); }
    static PopUpManager& dialogs() { return PopUpManager::Instance(); }
    static VelmorBehaviour& screen() { return SceneController::Instance().SecenRootObj->get<VelmorBehaviour>(); }

    std::vector<std::string> sent;
    std::vector<std::string> heard;

private:
    std::vector<std::pair<std::string, Fake>> fakes_;
};

}  // namespace app
