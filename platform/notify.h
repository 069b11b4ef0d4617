#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

/// Desktop notifications that come later, also when the app has exited by then.
///
/// Each is raised by a small process of its own, `pelloran-notify`, which waits out the delay apart from the app, so
/// it still fires when the app is closed. A notification is known by its id: scheduling one again replaces it, and
/// cancelling it ends its process.
namespace platform::notify {

/// A button of the notification.
///
/// The freedesktop protocol knows a sound name and whether to be silent; the colour, the channel, vibration and lights
/// go along as hints of this app's own ("x-pelloran-color", "x-pelloran-channel", "x-pelloran-vibrate",
/// "x-pelloran-lights"), which a desktop that does not know them passes over.
struct Action {
    std::string identifier;
    std::string title;
    /// Whether choosing it opens the app.
    bool foreground = false;
};

struct Notification {
    int id = 0;
    /// From now.
    std::int64_t delayMs = 0;
    std::string title;
    std::string text;
    /// The notification's colour, "#RRGGBB"; empty for the desktop's own.
    std::string color;
    bool sound = true;
    std::string soundName;
    bool vibrate = false;
    bool lights = false;
    /// The kind of notification, by which a desktop may group them or let the user silence them.
    std::string channel;
    std::vector<Action> actions;
};

/// Gives false, with a line in the log, when the process cannot be started.
bool schedule(const Notification& notification);
/// Ends the notification of that id that is still waiting; one that has come stays.
void cancel(int id);
/// Takes down the notifications that have come and are still shown.
void clearShown();

/// Receives what would be scheduled, cancelled and taken down, in place of the desktop. An empty one restores it.
struct Handler {
    std::function<void(const Notification&)> scheduled;
    std::function<void(int id)> cancelled;
    std::function<void()> cleared;
};
void setHandler(Handler handler);

/// For `pelloran-notify`: raises the notification now and waits until it is closed or a button is chosen, for a
/// minute at most. A foreground button runs `app`. Gives the desktop's id of the notification, or 0.
unsigned showAndWait(const Notification& notification, const std::string& app,
                     const std::function<void(unsigned)>& shown);

/// Where the waiting processes leave what `cancel` and `clearShown` need.
std::string stateFolder();

}  // namespace platform::notify
