/*
 * Raises notifications through a helper process for each, so that one can outlive the app.
 * `schedule` starts the helper with everything it needs on its command line and notes its process
 * in "<id>.pid"; `cancel` finds it through that file and ends it. Once the delay is over the
 * helper calls `showAndWait`, and the desktop's id that this reports is kept in a ".shown" file,
 * from which `clearShown` takes the notification down. The state folder is thus all that the two
 * processes share.
 */
#include "platform/notify.h"

#include <libnotify/notify.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "platform/files.h"
#include "platform/folders.h"
#include "platform/library.h"
#include "platform/log.h"
#include "platform/text.h"

namespace platform::notify {
namespace {

/// The desktop's notifications, opened when one is first raised or taken down.
struct Desktop {
    // Must stay the first member: members are initialised in order, and each one below asks this
    // library for its address. `dlsym` also searches the libraries that it depends on, which is
    // how the `g_` functions are found.
    Library library{"libnotify.so.4"};
    PLATFORM_LIBRARY_FUNCTION(library, notify_init);
    PLATFORM_LIBRARY_FUNCTION(library, notify_notification_new);
    PLATFORM_LIBRARY_FUNCTION(library, notify_notification_set_urgency);
    PLATFORM_LIBRARY_FUNCTION(library, notify_notification_set_app_name);
    PLATFORM_LIBRARY_FUNCTION(library, notify_notification_set_hint);
    PLATFORM_LIBRARY_FUNCTION(library, notify_notification_set_hint_string);
    PLATFORM_LIBRARY_FUNCTION(library, notify_notification_add_action);
    PLATFORM_LIBRARY_FUNCTION(library, notify_notification_show);
    PLATFORM_LIBRARY_FUNCTION(library, notify_notification_close);
    // Of the libraries it brings.
    PLATFORM_LIBRARY_FUNCTION(library, g_object_get);
    PLATFORM_LIBRARY_FUNCTION(library, g_object_set);
    PLATFORM_LIBRARY_FUNCTION(library, g_object_unref);
    PLATFORM_LIBRARY_FUNCTION(library, g_signal_connect_data);
    PLATFORM_LIBRARY_FUNCTION(library, g_variant_new_boolean);
    PLATFORM_LIBRARY_FUNCTION(library, g_main_loop_new);
    PLATFORM_LIBRARY_FUNCTION(library, g_main_loop_run);
    PLATFORM_LIBRARY_FUNCTION(library, g_main_loop_quit);
    PLATFORM_LIBRARY_FUNCTION(library, g_main_loop_unref);
    PLATFORM_LIBRARY_FUNCTION(library, g_timeout_add_seconds);
    PLATFORM_LIBRARY_FUNCTION(library, g_clear_error);
};

Desktop& desktop() { return functionsOf<Desktop>(); }

constexpr const char* kNotifier = "pelloran-notify";
constexpr const char* kAppName = "Pelloran World";

// Stands in for the desktop one callback at a time: where a callback is empty, the function that
// asks for it goes the real way.
Handler replacement;

// Goes by the running program's own file and not by the working directory, so
// "/opt/x/bin/pelloran" gives "/opt/x/bin/../bin". A program in a folder beside "bin" finds the
// same place.
std::filesystem::path programFolder() { return std::filesystem::canonical("/proc/self/exe").parent_path() / "../bin"; }

files::Path pidFile(int id) { return files::Path(stateFolder()) / fmt::format("{}.pid", id); }
/// A small number kept in a file of the state folder.
std::optional<int> readNumber(const files::Path& path) {
    const auto text = files::read(path);
    return text ? text::parseInt(*text) : std::nullopt;
}

/// The process that waits with notification `id`, if it is still ours and still waiting.
std::optional<pid_t> waiting(int id) {
    const auto pid = readNumber(pidFile(id));
    // `kill` takes 0 and negative numbers for whole groups of processes and 1 is the system's
    // first process, so a damaged file must not get that far.
    if (!pid || *pid <= 1) return std::nullopt;
    // A pid is used again after its process has gone, so the command line must still be the notifier's for this id.
    // The kernel's files give no size, so they are read to their end.
    std::ifstream file(fmt::format("/proc/{}/cmdline", *pid), std::ios::binary);
    const std::string command{std::istreambuf_iterator<char>(file), {}};
    // Arguments in this file each end in a zero byte. With the zero bytes in the pattern, id 1
    // does not match a helper started with "--id" and "12". This relies on `schedule` passing the
    // flag and the number as two neighbouring arguments. A process that has gone leaves `command`
    // empty and so fails here too.
    if (command.find(kNotifier) == std::string::npos ||
        command.find(fmt::format("--id{}{}{}", '\0', id, '\0')) == std::string::npos) {
        return std::nullopt;
    }
    return *pid;
}

/// Gives the new process, or nothing when it cannot be started.
std::optional<pid_t> spawnDetached(std::vector<std::string> arguments) {
    // Points into the strings of `arguments`, which is a copy of its own and must not change until
    // the process has been started.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Closes everything from descriptor 3 up in the child, which may wait for a long time and
    // would otherwise hold the app's open files and sockets.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // A session of its own, so that closing the app's terminal does not take it along.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    pid_t child = 0;
    // The error comes back as the result and not in `errno`. No search path is used, so the first
    // argument has to be a path to the program.
    const int error = posix_spawn(&child, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        logs::warn("Cannot run {}: {}", argv[0], std::generic_category().message(error));
        return std::nullopt;
    }
    // A child that has ended stays in the process table until its parent waits for it. The thread
    // does so without holding up the caller.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return child;
}

/// False, with the reason in the log, when the desktop's notifications cannot be reached.
bool ensureInit() {
    // Tried once in each process, and the outcome is kept. The exception is caught inside, as one
    // that left the initialiser would make the next call try again.
    static const bool ready = [] {
        try {
            if (desktop().notify_init(kAppName)) return true;
            logs::warn("The desktop's notifications cannot be reached");
        } catch (const std::runtime_error& error) {
            logs::warn("The desktop's notifications cannot be reached: {}", error.what());
        }
        return false;
    }();
    return ready;
}

}  // namespace

std::string stateFolder() { return (folders::data() / "notifications").string(); }

bool schedule(const Notification& notification) {
    if (replacement.scheduled) {
        replacement.scheduled(notification);
        return true;
    }
    // Leaves at most one helper waiting for an id. Otherwise the new pid file would replace the
    // old one, and the earlier helper could no longer be found.
    cancel(notification.id);
    // The flags must match those that the helper's `main` reads. A delay that has already passed,
    // such as -500, is sent as 0 and rings at once.
    std::vector<std::string> arguments{(programFolder() / kNotifier).string(),
                                       "--id",
                                       std::to_string(notification.id),
                                       "--delay",
                                       std::to_string(std::max<std::int64_t>(0, notification.delayMs)),
                                       "--state",
                                       stateFolder(),
                                       "--app",
                                       (programFolder() / "pelloran").string(),
                                       "--title",
                                       notification.title,
                                       "--text",
                                       notification.text};
    // The flag is sent even with an empty name, since its presence alone is what turns the sound
    // on in the helper.
    if (notification.sound) arguments.insert(arguments.end(), {"--sound", notification.soundName});
    if (!notification.color.empty()) arguments.insert(arguments.end(), {"--color", notification.color});
    if (!notification.channel.empty()) arguments.insert(arguments.end(), {"--channel", notification.channel});
    if (notification.vibrate) arguments.push_back("--vibrate");
    if (notification.lights) arguments.push_back("--lights");
    for (const Action& action : notification.actions) {
        arguments.insert(arguments.end(),
                         {action.foreground ? "--foreground" : "--background", action.identifier, action.title});
    }
    // Written here rather than by the process itself, so that a cancel that comes at once still finds it.
    const auto child = spawnDetached(std::move(arguments));
    if (child) files::write(pidFile(notification.id), std::to_string(*child));
    return child.has_value();
}

void cancel(int id) {
    if (replacement.cancelled) return replacement.cancelled(id);
    if (const auto pid = waiting(id)) kill(*pid, SIGTERM);
    // Removed even when no process was found, which clears away files left by helpers that ended
    // early. A notification already on screen is not touched here; `clearShown` does that.
    files::remove(pidFile(id));
}

void clearShown() {
    if (replacement.cleared) return replacement.cleared();
    std::error_code error;
    // With the error code, a folder that does not exist yet gives an empty loop instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(stateFolder(), error)) {
        if (entry.path().extension() != ".shown") continue;
        const auto desktopId = readNumber(entry.path());
        // `ensureInit` comes last, so that the library is opened only when there is something to
        // take down.
        if (desktopId && *desktopId > 0 && ensureInit()) {
            // The desktop knows a notification by its own id alone.
            NotifyNotification* shown = desktop().notify_notification_new("", nullptr, nullptr);
            desktop().g_object_set(shown, "id", *desktopId, nullptr);
            desktop().notify_notification_close(shown, nullptr);
            desktop().g_object_unref(shown);
        }
        // Goes even when the notification could not be closed, so each is tried once.
        files::remove(entry.path());
    }
}

void setHandler(Handler handler) { replacement = std::move(handler); }

namespace {

// Lives on the stack of `showAndWait`. The callbacks hold a plain pointer to it, which is good for
// as long as the loop runs there.
struct Waiting {
    GMainLoop* loop;
    std::string app;
};

void onAction(NotifyNotification*, char* action, gpointer data) {
    auto& waiting = *static_cast<Waiting*>(data);
    // The prefix is the one that `showAndWait` puts before the identifier: "fg:open" starts the
    // app, without passing "open" on, while "bg:open" just ends the wait.
    if (std::string_view(action).starts_with("fg:")) spawnDetached({waiting.app});
    desktop().g_main_loop_quit(waiting.loop);
}

void onClosed(NotifyNotification*, gpointer data) { desktop().g_main_loop_quit(static_cast<Waiting*>(data)->loop); }

}  // namespace

// Blocks until the notification is answered or closed or the time is up. Gives 0 when it could not
// be shown.
unsigned showAndWait(const Notification& notification, const std::string& app,
                     const std::function<void(unsigned)>& shown) {
    if (!ensureInit()) return 0;
    NotifyNotification* raised =
        desktop().notify_notification_new(notification.title.c_str(), notification.text.c_str(), "alarm-symbolic");
    desktop().notify_notification_set_urgency(raised, NOTIFY_URGENCY_CRITICAL);
    desktop().notify_notification_set_app_name(raised, kAppName);
    if (notification.sound && !notification.soundName.empty()) {
        desktop().notify_notification_set_hint_string(raised, "sound-name", notification.soundName.c_str());
    }
    // Sent in either case, as the opposite of `sound`. With a sound but no name, the desktop is
    // left to choose one.
    desktop().notify_notification_set_hint(raised, "suppress-sound",
                                           desktop().g_variant_new_boolean(!notification.sound));
    if (!notification.color.empty()) {
        desktop().notify_notification_set_hint_string(raised, "x-pelloran-color", notification.color.c_str());
    }
    if (!notification.channel.empty()) {
        desktop().notify_notification_set_hint_string(raised, "x-pelloran-channel", notification.channel.c_str());
    }
    desktop().notify_notification_set_hint(raised, "x-pelloran-vibrate",
                                           desktop().g_variant_new_boolean(notification.vibrate));
    desktop().notify_notification_set_hint(raised, "x-pelloran-lights",
                                           desktop().g_variant_new_boolean(notification.lights));
    GMainLoop* loop = desktop().g_main_loop_new(nullptr, false);
    Waiting waiting{loop, app};
    for (const Action& action : notification.actions) {
        const std::string key = (action.foreground ? "fg:" : "bg:") + action.identifier;
        desktop().notify_notification_add_action(raised, key.c_str(), action.title.c_str(), onAction, &waiting,
                                                 nullptr);
    }
    // Connected before the notification is shown, so that an early close is not missed. The usual
    // `g_signal_connect` is a macro that names this same function, which here has to come from the
    // table.
    desktop().g_signal_connect_data(raised, "closed", G_CALLBACK(onClosed), &waiting, nullptr, GConnectFlags{});

    GError* error = nullptr;
    unsigned desktopId = 0;
    if (desktop().notify_notification_show(raised, &error)) {
        // The desktop gives out the id while showing, so it can be read only now. `shown` has to
        // run before the loop blocks, or the id would be reported only after the wait.
        desktop().g_object_get(raised, "id", &desktopId, nullptr);
        shown(desktopId);
        // Ends the wait after 60 seconds without an answer, so that the helper does not stay for
        // ever. `FALSE` keeps the timer from firing again.
        desktop().g_timeout_add_seconds(
            60, [](gpointer data) { return desktop().g_main_loop_quit(static_cast<GMainLoop*>(data)), FALSE; }, loop);
        desktop().g_main_loop_run(loop);
    } else {
        logs::warn("The notification was not shown: {}", error ? error->message : "no reason given");
        desktop().g_clear_error(&error);
    }
    desktop().g_main_loop_unref(loop);
    desktop().g_object_unref(raised);
    return desktopId;
}

}  // namespace platform::notify
