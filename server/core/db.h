#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/json.h"

namespace server {

/// A statement's text. Only a constant makes one, so nothing from outside can become SQL.
struct Sql {
    consteval Sql(const char* constant) : text(constant) {}
    const char* text;
};

/// Thrown by a reader's statement that would write, before it runs. Not a `std::exception`, so that nothing that
/// handles errors takes it for one.
struct WriteAttempted {};

/// The SQLite database. Arguments are bound to the "?" marks in order; statements are compiled once.
///
/// A row is read as a number, bool or text when one column is selected, or as a `RECORD` whose fields are named like
/// the columns (`SELECT name AS friendName`). Numbers and texts convert, and NULL leaves the default. A column that
/// the record lacks is an error. Errors throw. One thread at a time.
///
/// A reader opens the same file beside the writer and only reads: its transactions see the database as the last
/// commit left it, and a statement that would change anything throws `WriteAttempted` instead of running.
class Db {
public:
    enum class Role { Writer, Reader };

    explicit Db(const std::filesystem::path& file, Role role = Role::Writer);
    ~Db();

    /// Gives the number of rows changed.
    template <class... Args>
    int run(Sql sql, const Args&... args) {
        return change(sql, {argument(args)...});
    }

    template <class Row, class... Args>
    std::vector<Row> all(Sql sql, const Args&... args) {
        std::vector<platform::json::Value> found = query(sql, {argument(args)...});
        std::vector<Row> rows;
        for (const platform::json::Value& columns : found) {
            Row row{};
            if constexpr (platform::json::Record<Row>) {
                if (rows.empty()) requireNone(platform::json::unknownKeys<Row>(columns.keys), sql);
                platform::json::fromValue(columns, row);
            } else {
                platform::json::fromValue(columns.items.front(), row);
            }
            rows.push_back(std::move(row));
        }
        return rows;
    }

    /// The first row, if there is one.
    template <class Row, class... Args>
    std::optional<Row> one(Sql sql, const Args&... args) {
        std::vector<Row> rows = all<Row>(sql, args...);
        if (rows.empty()) return std::nullopt;
        return std::move(rows.front());
    }

    /// Whether the query finds a row.
    template <class... Args>
    bool any(Sql sql, const Args&... args) {
        return !query(sql, {argument(args)...}).empty();
    }

    /// Runs several statements without arguments.
    void script(Sql statements);

    /// Commits when `work` returns and rolls back when it throws. A writer's holds the database's write lock
    /// throughout.
    void transaction(const std::function<void()>& work);

private:
    using Argument = std::variant<std::nullptr_t, std::int64_t, double, std::string_view>;
    using Arguments = std::initializer_list<Argument>;

    template <class T>
    static Argument argument(const T& value) {
        if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            return static_cast<std::int64_t>(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            return static_cast<double>(value);
        } else {
            return std::string_view(value);
        }
    }
    template <class T>
    static Argument argument(const std::optional<T>& value) {
        return value ? argument(*value) : nullptr;
    }

    int change(Sql sql, Arguments arguments);
    std::vector<platform::json::Value> query(Sql sql, Arguments arguments);
    static void requireNone(const std::vector<std::string>& unknownColumns, Sql sql);

    struct Connection;
    std::unique_ptr<Connection> connection_;
};

}  // namespace server
