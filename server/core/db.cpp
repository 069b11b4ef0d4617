/*
 * Wraps one SQLite connection, as the writer or as a reader. Each statement is compiled once per
 * connection, and its cached form is reset and bound again for later calls. A reader refuses a
 * writing statement before it runs, which is the signal that Backend uses to move work to the
 * writer. Nothing here locks, so a connection and its cached statements serve one thread at a
 * time.
 */
#include "server/core/db.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include <unordered_map>

namespace server {
namespace {

namespace json = platform::json;

// How long SQLite waits for another connection's lock before it reports the database as busy: five
// seconds.
constexpr int kBusyMilliseconds = 5000;

json::Value valueOf(const SQLite::Column& column) {
    if (column.isNull()) return {};
    if (column.isFloat()) return json::toValue(column.getDouble());
    // Integers are passed on as their digits, so large ones lose nothing by way of a double.
    // Whatever is left, blobs included, becomes text.
    return {column.isInteger() ? json::Value::Kind::Number : json::Value::Kind::Text, column.getString()};
}

}  // namespace

struct Db::Connection {
    Connection(const std::filesystem::path& file, Role role)
        : database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyMilliseconds),
          reader(role == Role::Reader) {}

    SQLite::Statement& prepare(Sql sql, Arguments arguments) {
        // The key is the address of the SQL text, not its content, so the text must stay in place
        // and unchanged while the connection lives, as a literal does.
        Compiled& compiled = statements.try_emplace(sql.text, database, sql).first->second;
        if (reader && compiled.writes) throw WriteAttempted{};
        SQLite::Statement& statement = compiled.statement;
        // An earlier call may have stopped midway or failed. Unlike `reset`, this does not throw
        // that old error again.
        statement.tryReset();
        // An exact count also ensures that no value bound by an earlier call survives into this
        // one.
        if (statement.getBindParameterCount() != std::ssize(arguments)) {
            throw std::logic_error(fmt::format("Wrong number of arguments for: {}", sql.text));
        }
        int index = 0;
        for (const Argument& argument : arguments) {
            // SQLite numbers parameters from 1, hence the increment before use.
            std::visit([&](auto value) { bind(statement, ++index, value); }, argument);
        }
        return statement;
    }

    static void bind(SQLite::Statement& to, int index, std::nullptr_t) { to.bind(index); }
    static void bind(SQLite::Statement& to, int index, std::string_view text) { to.bind(index, std::string(text)); }
    static void bind(SQLite::Statement& to, int index, auto number) { to.bind(index, number); }

    struct Compiled {
        Compiled(SQLite::Database& database, Sql sql)
            : statement(database, sql.text), writes(mayWrite(database, sql)) {}

        SQLite::Statement statement;
        const bool writes;
    };

    /// Whether a statement may change the database. Its wrapper does not say, so it is compiled again to ask.
    static bool mayWrite(SQLite::Database& database, Sql sql) {
        sqlite3_stmt* compiled = nullptr;
        int result = sqlite3_prepare_v2(database.getHandle(), sql.text, -1, &compiled, nullptr);
        // A statement that fails to compile counts as writing. Plain BEGIN and COMMIT count as
        // read-only, so a reader may run them.
        bool readOnly = result == SQLITE_OK && sqlite3_stmt_readonly(compiled);
        sqlite3_finalize(compiled);
        return !readOnly;
    }

    // Declared before `statements`, so it is destroyed after them: statements must be finalized
    // before their connection closes.
    SQLite::Database database;
    const bool reader;
    std::unordered_map<const char*, Compiled> statements;
};

Db::Db(const std::filesystem::path& file, Role role) : connection_(std::make_unique<Connection>(file, role)) {
    if (role == Role::Writer) {
        // WAL lets readers go on while the writer writes. The mode is stored in the file, so
        // readers need not set it, whereas foreign_keys holds per connection.
        script("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
    } else {
        // SQLite refuses whatever the check before each statement might let through.
        script("PRAGMA foreign_keys = ON; PRAGMA query_only = ON");
    }
}

// Defined here because the unique_ptr needs the complete Connection to destroy it.
Db::~Db() = default;

void Db::script(Sql statements) { connection_->database.exec(statements.text); }

void Db::transaction(const std::function<void()>& work) {
    // A reader's snapshot is taken by its first statement and kept to the end.
    if (connection_->reader) {
        run("BEGIN");
    } else {
        // Takes the write lock at once, so the transaction cannot read first and then fail to
        // become a writer.
        run("BEGIN IMMEDIATE");
    }
    try {
        work();
        run("COMMIT");
    } catch (...) {
        // `tryExec` reports failure without throwing, so the original exception is the one passed
        // on even if SQLite has already ended the transaction.
        connection_->database.tryExec("ROLLBACK");
        throw;
    }
}

int Db::change(Sql sql, Arguments arguments) { return connection_->prepare(sql, arguments).exec(); }

std::vector<json::Value> Db::query(Sql sql, Arguments arguments) {
    SQLite::Statement& statement = connection_->prepare(sql, arguments);
    std::vector<json::Value> rows;
    while (statement.executeStep()) {
        json::Value& row = rows.emplace_back();
        for (int i = 0; i < statement.getColumnCount(); ++i) {
            // Fields are named by the result's columns, so an alias in the SQL, such as AS "from",
            // decides the name.
            row.set(statement.getColumnName(i), valueOf(statement.getColumn(i)));
        }
    }
    return rows;
}

// Names only the first unknown column. It is a logic_error because the query and the record
// disagree in the code, whatever the data.
void Db::requireNone(const std::vector<std::string>& unknownColumns, Sql sql) {
    if (unknownColumns.empty()) return;
    throw std::logic_error(fmt::format("The record has no field {} for: {}", unknownColumns.front(), sql.text));
}

}  // namespace server
