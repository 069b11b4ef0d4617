// notification-service LOG [ACTION]: a desktop notification service for tests, on the session bus that the environment
// names. It writes "notify\tID\tAPP\tSUMMARY\tBODY\tACTIONS\tHINTS" and "close\tID" lines to LOG, and "ready" to its
// output once it owns the name. With ACTION it chooses that action of every notification as soon as it is shown. HINTS
// are "name=value" pairs joined by ",", of the hints that are strings or booleans.

#include <gio/gio.h>

#include <cstdio>
#include <string>

namespace {

// GLib checks the arguments of a call against these signatures before onCall() sees it, so the
// format strings there must agree with them.
constexpr const char* kInterface = R"(<node><interface name="org.freedesktop.Notifications">
  <method name="GetCapabilities"><arg type="as" direction="out"/></method>
  <method name="Notify">
    <arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="s" direction="in"/>
    <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="as" direction="in"/>
    <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/><arg type="u" direction="out"/>
  </method>
  <method name="CloseNotification"><arg type="u" direction="in"/></method>
  <method name="GetServerInformation">
    <arg type="s" direction="out"/><arg type="s" direction="out"/><arg type="s" direction="out"/><arg type="s" direction="out"/>
  </method>
  <signal name="NotificationClosed"><arg type="u"/><arg type="u"/></signal>
  <signal name="ActionInvoked"><arg type="u"/><arg type="s"/></signal>
</interface></node>)";

FILE* logFile = nullptr;
// Raised before use, so the first id is 1 and 0 stays free to mean "replaces nothing".
unsigned lastId = 0;
// Null if no ACTION was given; otherwise it points into argv, which lasts as long as the process.
const char* chosenAction = nullptr;

// Carries one notification from onCall() to the idle callback, which deletes it.
struct Choice {
    GDBusConnection* connection;
    unsigned id;
};

void write(const std::string& line) {
    std::fputs((line + "\n").c_str(), logFile);
    // Flushed line by line, so that a test can read the log while the service runs.
    std::fflush(logFile);
}

// Answers the calls to the registered object. Each path has to reply exactly once, because the
// reply functions of GLib take over the invocation.
void onCall(GDBusConnection* connection, const char*, const char* path, const char* interface, const char* method,
            GVariant* parameters, GDBusMethodInvocation* invocation, gpointer) {
    const std::string name = method;
    if (name == "GetCapabilities") {
        // The format "^as" reads up to the closing null.
        const char* capabilities[] = {"actions", "body", "sound", nullptr};
        return g_dbus_method_invocation_return_value(invocation, g_variant_new("(^as)", capabilities));
    }
    if (name == "GetServerInformation") {
        // Name, vendor, version and the version of the specification, in the order of the four out
        // arguments.
        return g_dbus_method_invocation_return_value(invocation,
                                                     g_variant_new("(ssss)", "tests", "pelloran", "1", "1.2"));
    }
    if (name == "Notify") {
        const char *app, *icon, *summary, *body;
        unsigned replaces;
        const char** actions;
        GVariant* hints;
        int timeout;
        // The "&s" strings are borrowed from `parameters`. "^a&s" allocates only the array, which
        // takes g_free() and not g_strfreev(), and "@a{sv}" gives a reference that has to be
        // dropped.
        g_variant_get(parameters, "(&su&s&s&s^a&s@a{sv}i)", &app, &replaces, &icon, &summary, &body, &actions, &hints,
                      &timeout);
        // A replacement keeps its id and leaves the counter alone: new gives 1, replacing 1 gives
        // 1, and the next new one gives 2.
        const unsigned id = replaces ? replaces : ++lastId;
        std::string joined;
        // The array alternates keys and labels and ends with null, so "default" and "Open" are
        // joined as "default,Open".
        for (const char** action = actions; *action; ++action)
            joined += std::string(joined.empty() ? "" : ",") + *action;
        std::string named;
        GVariantIter iter;
        const char* key;
        GVariant* value;
        g_variant_iter_init(&iter, hints);
        // Each round borrows `key` but receives its own reference to `value`, which is dropped at
        // the end of the round.
        while (g_variant_iter_next(&iter, "{&sv}", &key, &value)) {
            std::string text;
            // The type is tested first because the getters accept only their own type. A hint of
            // another type, such as a byte, leaves `text` empty and is not logged, and neither is
            // an empty string.
            if (g_variant_is_of_type(value, G_VARIANT_TYPE_STRING)) text = g_variant_get_string(value, nullptr);
            if (g_variant_is_of_type(value, G_VARIANT_TYPE_BOOLEAN))
                text = g_variant_get_boolean(value) ? "true" : "false";
            if (!text.empty()) named += std::string(named.empty() ? "" : ",") + key + "=" + text;
            g_variant_unref(value);
        }
        // Written before the reply, so that the line is in the log by the time the sender has its
        // id, and while the borrowed strings still have their owner.
        write("notify\t" + std::to_string(id) + "\t" + app + "\t" + summary + "\t" + body + "\t" + joined + "\t" +
              named);
        g_free(actions);
        g_variant_unref(hints);
        g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", id));
        if (chosenAction) {
            // After the reply, so that the sender knows the id that the choice names.
            g_idle_add(
                [](gpointer data) {
                    const auto* choice = static_cast<Choice*>(data);
                    write("action\t" + std::to_string(choice->id) + "\t" + chosenAction);
                    // A null destination sends the signal to all who listen for it.
                    g_dbus_connection_emit_signal(choice->connection, nullptr, "/org/freedesktop/Notifications",
                                                  "org.freedesktop.Notifications", "ActionInvoked",
                                                  g_variant_new("(us)", choice->id, chosenAction), nullptr);
                    delete choice;
                    // FALSE removes the idle source, so the callback runs once and `choice` is
                    // deleted once.
                    return FALSE;
                },
                new Choice{connection, id});
        }
        return;
    }
    if (name == "CloseNotification") {
        unsigned id = 0;
        g_variant_get(parameters, "(u)", &id);
        write("close\t" + std::to_string(id));
        // The specification's reason 3 says that a call to CloseNotification closed it. The signal
        // goes out before the reply.
        g_dbus_connection_emit_signal(connection, nullptr, path, interface, "NotificationClosed",
                                      g_variant_new("(uu)", id, 3u), nullptr);
        // Null makes the empty reply of a method without out arguments.
        return g_dbus_method_invocation_return_value(invocation, nullptr);
    }
    g_dbus_method_invocation_return_dbus_error(invocation, "org.freedesktop.DBus.Error.UnknownMethod", method);
}

}  // namespace

int main(int argc, char** argv) {
    // The count is tested before argv[1] is used. Appending keeps what the log already holds, and
    // status 2 stands for wrong arguments or a log that does not open.
    if (argc < 2 || argc > 3 || !(logFile = std::fopen(argv[1], "a"))) return 2;
    if (argc == 3) chosenAction = argv[2];
    GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(kInterface, nullptr);
    // Static, so that the lambda below can use it without a capture and still convert to a plain
    // function pointer.
    static const GDBusInterfaceVTable table{onCall, nullptr, nullptr, {}};
    // GLib calls the first function once it has the bus but before it asks for the name, so the
    // object is in place when the first call to that name arrives. The second runs when the name
    // is owned, the third when it is lost or cannot be had, or when there is no bus.
    g_bus_own_name(
        G_BUS_TYPE_SESSION, "org.freedesktop.Notifications", G_BUS_NAME_OWNER_FLAGS_NONE,
        [](GDBusConnection* connection, const char*, gpointer data) {
            g_dbus_connection_register_object(connection, "/org/freedesktop/Notifications",
                                              static_cast<GDBusNodeInfo*>(data)->interfaces[0], &table, nullptr,
                                              nullptr, nullptr);
        },
        [](GDBusConnection*, const char*, gpointer) {
            std::puts("ready");
            // Output to a file or a pipe is buffered, so without this whoever waits for the line
            // would not see it.
            std::fflush(stdout);
        },
        [](GDBusConnection*, const char*, gpointer) { std::exit(1); }, node, nullptr);
    // Nothing quits this loop; the process ends by a signal or by the exit above.
    g_main_loop_run(g_main_loop_new(nullptr, false));
}
