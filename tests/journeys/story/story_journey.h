#pragma once

#include "app/frame/state/status_keeper.h"
#include "app/story/chosen_story.h"
#include "platform/http.h"
#include "server/core/bookshelf.h"
#include "server/server.h"
#include "tests/driver/journey.h"

namespace app {

/// Plays stories from their lists, with the shipped scripts or with one of the test's own.
class StoryJourney : public driver::Journey {
protected:
    StoryJourney() {
        logs::setListener([this](logs::Level level, std::string_view line) {
            if (level >= logs::Level::Warning) complaints.emplace_back(line);
        });
        http::setInterceptor([this](const http::Request& request, http::Transport network) {
            const bool isScript =
                request.url.find("/ss/") != std::string::npos || request.url.find("/adventure/") != std::string::npos;
            return script_ && isScript ? *script_ : network(request);
        });
    }

    ~StoryJourney() override {
        quit();
        http::setInterceptor({});
        logs::setListener({});
    }

    /// Taps the first story of the list that is showing, and has the storage answer with this script.
    void openScript(std::string script, int status = 200) {
        script_ = http::Response{.status = status, .body = std::move(script)};
        complaints.clear();
        app().untilReachable("@ListButton(Clone)");
        tap(driver::Point{375, scene() == "SSList" ? 560.f : 730.f});
    }

    void ownEveryStory() {
        app().server().transact([](server::Context& context) {
            for (const auto& story : common::stories()) {
                server::bookshelf::grant(context, std::stoi(StatusKeeper::UserID), story);
            }
        });
    }

    /// Goes from the hub to the story's list and taps it there.
    void openFromHub(const common::Story& story) {
        const bool chat = story.kind == common::StoryKind::Chat;
        tap(chat ? "@Menu/Chat" : "@Menu/Adventure");
        untilScene(chat ? "SSList" : "EventList");
        drag({375, 1200}, {375, 300});
        tap(withLineBreaks(story.title));
        untilScene(chat ? "SS" : "Adv");
    }

    /// Starts at the hub, past its tutorial.
    void launchHub() {
        launch("BaseList");
        tap("OK");
        complaints.clear();
    }

    bool complained(std::string_view words) const {
        return std::ranges::any_of(complaints, [&](const auto& line) { return line.find(words) != line.npos; });
    }

    /// The warnings and errors in the log.
    std::vector<std::string> complaints;

private:
    std::optional<http::Response> script_;
};

}  // namespace app
