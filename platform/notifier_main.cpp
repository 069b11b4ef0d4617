// pelloran-notify: waits out a notification's delay apart from the app, raises it and waits for its answer.
//
//     pelloran-notify --id N --delay MS --state DIR --app PROGRAM --title T --text X [--sound NAME]
//                     [--color #RRGGBB] [--channel NAME] [--vibrate] [--lights]
//                     [--foreground|--background IDENTIFIER TITLE]...

#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/notify.h"
#include "platform/text.h"

using namespace platform;

int main(int argc, char** argv) {
    notify::Notification notification;
    std::string state, app;
    bool sound = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        const auto next = [&] { return i + 1 < argc ? std::string(argv[++i]) : std::string(); };
        if (flag == "--id") notification.id = text::parseInt(next()).value_or(0);
        if (flag == "--delay") notification.delayMs = text::parseInt64(next()).value_or(0);
        if (flag == "--state") state = next();
        if (flag == "--app") app = next();
        if (flag == "--title") notification.title = next();
        if (flag == "--text") notification.text = next();
        if (flag == "--sound") notification.soundName = next(), sound = true;
        if (flag == "--color") notification.color = next();
        if (flag == "--channel") notification.channel = next();
        if (flag == "--vibrate") notification.vibrate = true;
        if (flag == "--lights") notification.lights = true;
        if (flag == "--foreground" || flag == "--background") {
            notify::Action action{.foreground = flag == "--foreground"};
            action.identifier = next();
            action.title = next();
            notification.actions.push_back(std::move(action));
        }
    }
    notification.sound = sound;
    if (state.empty() || notification.id <= 0) return 2;

    // The app has written down this process, so that it can be cancelled; a cancel ends it by a signal.
    const files::Path pidFile = files::Path(state) / fmt::format("{}.pid", notification.id);
    const std::string pid = std::to_string(getpid());

    // By the wall clock, in short sleeps, so that a machine that was asleep meanwhile still rings at the time.
    const auto due = std::chrono::system_clock::now() + std::chrono::milliseconds(notification.delayMs);
    while (std::chrono::system_clock::now() < due) {
        std::this_thread::sleep_for(std::min<std::chrono::system_clock::duration>(
            due - std::chrono::system_clock::now(), std::chrono::seconds(1)));
    }
    if (files::read(pidFile) == pid) files::remove(pidFile);

    const files::Path shownFile = files::Path(state) / fmt::format("{}.shown", notification.id);
    notify::showAndWait(notification, app,
                        [&](unsigned desktopId) { files::write(shownFile, std::to_string(desktopId)); });
    return 0;
}
