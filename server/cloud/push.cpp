/*
 * Keeps topic subscriptions and a mailbox of messages per user in the database. Publishing copies
 * a message into the mailbox of each subscriber, and the app later collects its own by polling.
 * The handlers take the user from the bearer token, not from the body.
 */
#include "server/cloud/push.h"

#include "platform/cloud_protocol.h"
#include "server/cloud/routes.h"
#include "server/core/backend.h"

namespace server::cloud {
namespace {

namespace json = platform::json;
namespace protocol = platform::cloud;

constexpr std::size_t kLongestTopic = 64;
constexpr int kMostTopics = 200;
// 4 × 7 × 86,400 = 2,419,200 seconds, the unit in which sent_at is compared.
constexpr std::chrono::seconds kMessageLifetime = std::chrono::weeks(4);

// Called inside the transactions below, where its BadRequest rolls back and leaves nothing
// changed.
std::string topicOf(const HttpRequest& request) {
    std::string topic = request.json<protocol::Topic>().topic;
    if (topic.empty() || !isPlainText(topic, kLongestTopic)) throw Status::BadRequest;
    return topic;
}

HttpResponse token(Backend& backend, const HttpRequest& request) {
    return {json::write(protocol::PushToken{backend.keys.digest("push token", backend.bearerOf(request))})};
}

HttpResponse subscribe(Backend& backend, const HttpRequest& request) {
    std::string uid = backend.bearerOf(request);
    backend.transact([&](Context& context) {
        context.db.run("INSERT OR IGNORE INTO push_topics (topic, uid) VALUES (?, ?)", topicOf(request), uid);
        // Counted after the insert: a 201st topic makes the count exceed 200, and the throw takes
        // the new row back. Repeating a topic at exactly 200 adds no row and still succeeds.
        if (context.db.one<int>("SELECT count(*) FROM push_topics WHERE uid = ?", uid) > kMostTopics) {
            throw Status::Conflict;
        }
    });
    return {};
}

HttpResponse unsubscribe(Backend& backend, const HttpRequest& request) {
    std::string uid = backend.bearerOf(request);
    backend.transact([&](Context& context) {
        context.db.run("DELETE FROM push_topics WHERE topic = ? AND uid = ?", topicOf(request), uid);
    });
    return {};
}

HttpResponse takeMessages(Backend& backend, const HttpRequest& request) {
    std::string uid = backend.bearerOf(request);
    protocol::Messages reply;
    // Reading and deleting share one transaction, so a message published in between cannot be
    // deleted unread. The delete has no time limit and thus also clears messages too old to be
    // shown.
    backend.transact([&](Context& context) {
        reply.messages = context.db.all<protocol::Message>(R"(
            SELECT '/topics/' || topic AS "from", title, body FROM push_messages
            WHERE uid = ? AND sent_at >= ? ORDER BY id)",
                                                           uid, context.unixNow() - kMessageLifetime.count());
        context.db.run("DELETE FROM push_messages WHERE uid = ?", uid);
    });
    return {json::write(reply)};
}

}  // namespace

// Runs in the caller's transaction, so the messages vanish if that rolls back. Expired messages of
// all users are cleared first, which keeps those of users who never fetch from piling up.
int publish(Context& context, std::string_view topic, std::string_view title, std::string_view body) {
    context.db.run("DELETE FROM push_messages WHERE sent_at < ?", context.unixNow() - kMessageLifetime.count());
    // One row is inserted per subscription, so the count of changed rows is the number of
    // subscribers, 0 for a topic without any. The first three parameters fill the new rows and the
    // last selects the topic.
    return context.db.run(R"(
        INSERT INTO push_messages (uid, topic, title, body, sent_at)
        SELECT uid, topic, ?, ?, ? FROM push_topics WHERE topic = ?)",
                          title, body, context.unixNow(), topic);
}

void addPushRoutes(Router& router, Backend& backend) {
    router.add("POST", "/push/token", backend.serve(token));
    router.add("POST", "/push/subscribe", backend.serve(subscribe));
    router.add("POST", "/push/unsubscribe", backend.serve(unsubscribe));
    router.add("POST", "/push/messages", backend.serve(takeMessages));
}

}  // namespace server::cloud
