// What is kept on the device: files, preferences and credentials.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/prefs.h"
#include "platform/secrets.h"
#include "tests/support/daemon.h"
#include "tests/support/forked.h"
#include "tests/support/temp_folder.h"

namespace platform {
namespace {

TEST(Files, APathFromOutsideStaysInItsFolder) {
    EXPECT_EQ(files::inside("/cache", "//a//b..c/"), "/cache/a/b..c");
    for (std::string_view unsafe : {"", "/", "..", "a/../../b", "a/./b", "a\\b", "a\nb"}) {
        EXPECT_FALSE(files::inside("/cache", unsafe)) << unsafe;
    }
}

TEST(Files, AFailedWriteLeavesNothingBehind) {
    files::Path folder = folders::cache() / "failed";
    ASSERT_TRUE(files::write(folder / "taken/file", "x"));
    EXPECT_FALSE(files::write(folder / "taken", "y"));
    EXPECT_FALSE(files::read(folder / "taken"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

files::Path mainFile() { return folders::data() / "preferences.json"; }
files::Path sideFile() { return folders::data() / "preferences.json.new"; }

/// Waits until the changes so far are synced into the main file: then its side file is gone.
void untilSynced() {
    for (int tries = 0; files::exists(sideFile()); ++tries) {
        ASSERT_LT(tries, 500) << "the changes were never synced";
        usleep(10'000);
    }
}

TEST(Prefs, SurviveARestartAndADamagedFileIsKeptAside) {
    prefs::setInt("count", -3);
    prefs::setFloat("volume", 0.1f);
    prefs::setString("name", "12");
    prefs::reload();
    EXPECT_EQ(prefs::getInt("count"), -3);
    EXPECT_EQ(prefs::getFloat("volume"), 0.1f);
    EXPECT_EQ(prefs::getString("name"), "12");
    EXPECT_EQ(prefs::getInt("name", 9), 9);

    untilSynced();
    files::write(mainFile(), "{\"count\":");
    prefs::reload();
    EXPECT_EQ(prefs::getInt("count", 5), 5);
    prefs::setInt("count", 6);
    EXPECT_EQ(files::read(folders::data() / "preferences.json.damaged"), "{\"count\":");
}

TEST(Prefs, AWholeSideFileIsNewerThanTheMainOneAndAnyOtherIsLeftOut) {
    struct Case {
        const char* side;
        int count;
    };
    for (const auto [side, count] : {Case{"{\"count\":2}", 2}, Case{"{\"count\":", 1}, Case{"", 1}, Case{"[2]", 1}}) {
        prefs::setInt("count", 0);
        untilSynced();
        files::write(mainFile(), "{\"count\":1}");
        files::write(sideFile(), side);
        prefs::reload();
        EXPECT_EQ(prefs::getInt("count"), count) << side;
        untilSynced();
        prefs::reload();
        EXPECT_EQ(prefs::getInt("count"), count) << side;
    }
}

/// What the kernel tells of the names in the data folder.
class Watch {
public:
    explicit Watch(std::uint32_t mask) : file_(inotify_init1(IN_CLOEXEC)) {
        EXPECT_GE(inotify_add_watch(file_, folders::data().c_str(), mask), 0);
    }
    ~Watch() { close(file_); }

    /// The events so far, or those within `patience` if there are none yet: what each is, and its name.
    std::vector<std::pair<std::uint32_t, std::string>> next(int patience = 0) {
        std::vector<std::pair<std::uint32_t, std::string>> events;
        pollfd ready{file_, POLLIN, 0};
        if (poll(&ready, 1, patience) <= 0) return events;
        alignas(inotify_event) char buffer[64 * 1024];
        const ssize_t size = read(file_, buffer, sizeof buffer);
        for (ssize_t at = 0; at < size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            events.emplace_back(event->mask, event->len ? event->name : "");
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
        return events;
    }

private:
    int file_;
};

TEST(Prefs, ABurstOfChangesIsSyncedOnlyAFewTimes) {
    prefs::setInt("count", 0);
    untilSynced();
    // Each rename brings a pair, and the first of each names a draft of its own, so the kernel merges none of them.
    Watch watch(IN_MOVED_FROM | IN_MOVED_TO);

    const auto start = std::chrono::steady_clock::now();
    for (int count = 1; count <= 100; ++count) prefs::setInt("count", count);
    const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
    untilSynced();  // and so the main file is read below
    int replaced = 0;
    for (auto events = watch.next(); !events.empty(); events = watch.next()) {
        for (const auto& [what, name] : events) replaced += (what & IN_MOVED_TO) && name == "preferences.json";
    }
    EXPECT_THAT(replaced, testing::AllOf(testing::Ge(1), testing::Le(20))) << "in " << taken.count() << " ms";
    prefs::reload();
    EXPECT_EQ(prefs::getInt("count"), 100);
}

TEST(Prefs, AChangeWhileASyncIsUnderwayIsSyncedAfterIt) {
    prefs::setInt("count", 0);
    untilSynced();
    Watch watch(IN_CREATE);
    prefs::setInt("count", 1);
    // The draft of the main file: the sync of the change before is underway.
    const auto isDraft = [](const auto& event) {
        return event.second.starts_with("preferences.json.") && !event.second.starts_with("preferences.json.new");
    };
    for (int tries = 0; !std::ranges::any_of(watch.next(100), isDraft); ++tries) ASSERT_LT(tries, 50);
    prefs::setInt("count", 2);

    untilSynced();  // and so the main file is read
    prefs::reload();
    EXPECT_EQ(prefs::getInt("count"), 2);
}

TEST(Secrets, LieEncryptedInAFileOfTheirOwnerAndTamperingIsNoticed) {
    ASSERT_TRUE(secrets::set("login_pass", "open sesame") && secrets::set("gone", "x"));
    secrets::remove("gone");
    EXPECT_EQ(secrets::get("login_pass"), "open sesame");
    EXPECT_FALSE(secrets::has("gone"));

    using std::filesystem::perms;
    for (auto name : {"credentials.bin", "credentials.key"}) {
        EXPECT_EQ(std::filesystem::status(folders::data() / name).permissions(),
                  perms::owner_read | perms::owner_write);
    }
    std::string stored = files::read(folders::data() / "credentials.bin").value();
    EXPECT_THAT(stored, testing::Not(testing::HasSubstr("sesame")));

    stored[stored.size() - 5] ^= 1;
    files::write(folders::data() / "credentials.bin", stored);
    EXPECT_FALSE(secrets::get("login_pass"));
}

TEST(Secrets, GoToTheDesktopsKeyringAndOnlyANoteOfThemToTheFile) {
    // A user of its own, with a session bus that starts no service by itself, and an unlocked keyring on it.
    const support::TempFolder home;
    setenv("HOME", home.path().c_str(), true);
    setenv("XDG_DATA_HOME", (home / "data").c_str(), true);
    setenv("XDG_RUNTIME_DIR", home.path().c_str(), true);
    files::write(home / "bus.conf",
                 "<busconfig><type>session</type><listen>unix:tmpdir=" + home.path().string() +
                     "</listen><policy context='default'><allow send_destination='*' eavesdrop='true'/>"
                     "<allow eavesdrop='true'/><allow own='*'/></policy>"
                     "</busconfig>");
    const support::Daemon bus(
        {"dbus-daemon", "--nofork", "--print-address", "--config-file=" + (home / "bus.conf").string()});
    ASSERT_FALSE(bus.firstLine().empty());
    setenv("DBUS_SESSION_BUS_ADDRESS", bus.firstLine().c_str(), true);
    auto keyring = std::make_unique<support::Daemon>(
        std::vector<std::string>{"gnome-keyring-daemon", "--foreground", "--unlock", "--components=secrets"},
        "password", false);
    const std::string ask =
        "dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus "
        "org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets | grep -q true";
    for (int tries = 0; std::system(ask.c_str()) != 0; ++tries) {
        ASSERT_LT(tries, 100) << "the keyring did not start";
        usleep(100'000);
    }

    // Each start of the app in a process of its own: the keyring's client keeps its connection for good.
    const auto start = [](auto work) { return support::Forked([&] { return work(); }).wait().text; };
    EXPECT_EQ(start([] {
                  folders::setRoot({});
                  if (!secrets::set("login_pass", "open sesame")) return std::string("not stored");
                  const auto file = files::read(folders::data() / "credentials.bin").value_or("");
                  const auto plain =
                      crypto::unseal(file, files::read(folders::data() / "credentials.key").value_or(""));
                  return fmt::format("{} {} {}", secrets::get("login_pass").value_or("none"),
                                     plain.value_or("").find("sesame") == std::string::npos ? "unseen" : "seen",
                                     plain.value_or("").find("\"inKeyring\":true") != std::string::npos);
              }),
              "open sesame unseen true");

    // Without its keyring the value is out of reach for now, but not lost.
    keyring.reset();
    EXPECT_EQ(start([] {
                  folders::setRoot({});
                  return fmt::format("{} {}", secrets::get("login_pass").value_or("none"), secrets::has("login_pass"));
              }),
              "none true");
}

}  // namespace
}  // namespace platform
