#include "server/core/db.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>

#include <unordered_map>

namespace server {
namespace {

namespace json = platform::json;

constexpr int kBusyMilliseconds = 5000;

json::Value valueOf(const SQLite::Column& column) {
    if (column.isNull()) return {};
    if (column.isFloat()) return json::toValue(column.getDouble());
    return {column.isInteger() ? json::Value::Kind::Number : json::Value::Kind::Text, column.getString()};
}

}  // namespace

struct Db::Connection {
    explicit Connection(const std::filesystem::path& file)
        : database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyMilliseconds) {}

    SQLite::Statement& prepare(Sql sql, Arguments arguments) {
        SQLite::Statement& statement = statements.try_emplace(sql.text, database, sql.text).first->second;
        statement.tryReset();
        if (statement.getBindParameterCount() != std::ssize(arguments)) {
            throw std::logic_error(fmt::format("Wrong number of arguments for: {}", sql.text));
        }
        int index = 0;
        for (const Argument& argument : arguments) {
            std::visit([&](auto value) { bind(statement, ++index, value); }, argument);
        }
        return statement;
    }

    static void bind(SQLite::Statement& to, int index, std::nullptr_t) { to.bind(index); }
    static void bind(SQLite::Statement& to, int index, std::string_view text) { to.bind(index, std::string(text)); }
    static void bind(SQLite::Statement& to, int index, auto number) { to.bind(index, number); }

    SQLite::Database database;
    std::unordered_map<const char*, SQLite::Statement> statements;
};

Db::Db(const std::filesystem::path& file) : connection_(std::make_unique<Connection>(file)) {
    script("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
}

Db::~Db() = default;

void Db::script(Sql statements) { connection_->database.exec(statements.text); }

void Db::transaction(const std::function<void()>& work) {
    run("BEGIN IMMEDIATE");
    try {
        work();
        run("COMMIT");
    } catch (...) {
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
            row.set(statement.getColumnName(i), valueOf(statement.getColumn(i)));
        }
    }
    return rows;
}

void Db::requireNone(const std::vector<std::string>& unknownColumns, Sql sql) {
    if (unknownColumns.empty()) return;
    throw std::logic_error(fmt::format("The record has no field {} for: {}", unknownColumns.front(), sql.text));
}

}  // namespace server
