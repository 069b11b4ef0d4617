#include "server/schema/schema.h"

#include <algorithm>

namespace server::schema {
namespace {

// Times are Unix seconds throughout.

constexpr Sql kCloud = R"(
    CREATE TABLE realm (id TEXT NOT NULL);
    INSERT INTO realm VALUES (lower(hex(randomblob(16))));

    CREATE TABLE cloud_users (
        uid TEXT PRIMARY KEY,
        email TEXT UNIQUE COLLATE NOCASE,
        password_salt TEXT,
        password_hash TEXT,
        verification_hash TEXT UNIQUE,
        email_verified INTEGER NOT NULL DEFAULT 0,
        node TEXT
    );
    CREATE TABLE refresh_tokens (
        hash TEXT PRIMARY KEY,
        uid TEXT NOT NULL REFERENCES cloud_users
    );
    CREATE INDEX refresh_tokens_by_user ON refresh_tokens (uid);

    CREATE TABLE push_topics (
        topic TEXT NOT NULL,
        uid TEXT NOT NULL REFERENCES cloud_users,
        PRIMARY KEY (uid, topic)
    );
    CREATE TABLE push_messages (
        id INTEGER PRIMARY KEY,
        uid TEXT NOT NULL REFERENCES cloud_users,
        topic TEXT NOT NULL,
        title TEXT NOT NULL,
        body TEXT NOT NULL,
        sent_at INTEGER NOT NULL
    );
    CREATE INDEX push_messages_by_user ON push_messages (uid);
)";

// The profile's columns are NULL until the user registers.
constexpr Sql kUsers = R"(
    CREATE TABLE users (
        id INTEGER PRIMARY KEY,
        cloud_uid TEXT UNIQUE,
        sealed_pair TEXT,
        push_token TEXT,
        created_at INTEGER NOT NULL,
        registered_at INTEGER,
        last_login INTEGER,
        name TEXT,
        greeting TEXT,
        area TEXT,
        birthday_month INTEGER,
        chara_id TEXT,
        mascot_id TEXT,
        room_id INTEGER,
        coin INTEGER NOT NULL CHECK (coin >= 0),
        dia INTEGER NOT NULL CHECK (dia >= 0),
        stamina INTEGER NOT NULL CHECK (stamina >= 0),
        stamina_time INTEGER NOT NULL
    );
    CREATE TABLE belongings (
        id INTEGER PRIMARY KEY,
        user_id INTEGER NOT NULL REFERENCES users,
        item_id INTEGER NOT NULL,
        UNIQUE (user_id, item_id)
    );
)";

// A friendship is two rows, one for each side. A gift waits until it is taken or its deadline passes.
constexpr Sql kSocial = R"(
    CREATE TABLE friendships (
        user_id INTEGER NOT NULL REFERENCES users,
        friend_id INTEGER NOT NULL REFERENCES users,
        PRIMARY KEY (user_id, friend_id),
        CHECK (user_id <> friend_id)
    );
    CREATE TABLE friend_requests (
        receiver INTEGER NOT NULL REFERENCES users,
        sender INTEGER NOT NULL REFERENCES users,
        sent_at INTEGER NOT NULL,
        PRIMARY KEY (receiver, sender)
    );
    CREATE TABLE gifts (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        user_id INTEGER NOT NULL REFERENCES users,
        sender INTEGER REFERENCES users,
        kind INTEGER NOT NULL,
        count INTEGER NOT NULL CHECK (count > 0),
        item_id INTEGER NOT NULL,
        comment TEXT NOT NULL,
        sent_at INTEGER NOT NULL,
        deadline INTEGER NOT NULL,
        taken_at INTEGER
    );
    CREATE INDEX gifts_by_user ON gifts (user_id, taken_at);
    CREATE TABLE footprints (
        host INTEGER NOT NULL REFERENCES users,
        visitor INTEGER NOT NULL REFERENCES users,
        left_at INTEGER NOT NULL,
        PRIMARY KEY (host, visitor)
    );
    CREATE INDEX footprints_by_visitor ON footprints (visitor);
)";

// The slots hold item ids.
constexpr Sql kRooms = R"(
    CREATE TABLE dolls (
        user_id INTEGER NOT NULL REFERENCES users,
        number INTEGER NOT NULL,
        bodytype INTEGER NOT NULL,
        head INTEGER NOT NULL,
        face INTEGER NOT NULL,
        body INTEGER NOT NULL,
        back INTEGER NOT NULL,
        arm INTEGER NOT NULL,
        paint INTEGER NOT NULL,
        effect INTEGER NOT NULL,
        scalex REAL NOT NULL,
        scaley REAL NOT NULL,
        scalez REAL NOT NULL,
        PRIMARY KEY (user_id, number)
    );
    CREATE TABLE decorations (
        user_id INTEGER PRIMARY KEY REFERENCES users,
        room INTEGER NOT NULL,
        poster INTEGER NOT NULL,
        tapestry INTEGER NOT NULL,
        ontable INTEGER NOT NULL,
        rightcorner INTEGER NOT NULL
    );
)";

// The cloud users whose account a transfer code has taken to another device. They are given no new one.
constexpr Sql kMovedAway = R"(
    CREATE TABLE moved_away (
        cloud_uid TEXT PRIMARY KEY,
        moved_at INTEGER NOT NULL
    );
)";

}  // namespace

void migrate(Db& db, const std::vector<Migration>& ofFeatures) {
    std::vector<Migration> steps = {
        {"cloud-1", kCloud}, {"users-1", kUsers}, {"social-1", kSocial}, {"rooms-1", kRooms}, {"users-2", kMovedAway}};
    steps.insert(steps.end(), ofFeatures.begin(), ofFeatures.end());

    db.script("CREATE TABLE IF NOT EXISTS migrations (name TEXT PRIMARY KEY)");
    auto done = db.all<std::string>("SELECT name FROM migrations");
    for (const std::string& name : done) {
        if (std::ranges::count(steps, name, &Migration::name) == 0) {
            throw std::runtime_error("The database was written by a newer server: it has had the migration " + name);
        }
    }
    for (const Migration& step : steps) {
        if (std::ranges::count(done, step.name) > 0) continue;
        db.run("INSERT INTO migrations VALUES (?)", step.name);
        db.script(step.statements);
    }
}

}  // namespace server::schema
