#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "engine/storage/Files.h"

struct sqlite3;

namespace rz::server {

/// An SQLite file. Statements are literals and values are always bound, so no request can write SQL.
class Database {
public:
    using Value = std::variant<std::int64_t, std::string>;

    class Sql {
    public:
        consteval Sql(const char* literal) : text(literal) {}
        const char* text;
    };

    /// NULL reads as 0 or as an empty text.
    struct Row {
        std::vector<std::string> columns;

        const std::string& text(int column) const { return columns.at(column); }
        /// Held within what the game's records can take.
        int number(int column) const;
    };

    Database(const Path& file, Sql schema);

    /// The values fill ?1, ?2 and so on. Throws when the statement fails.
    std::vector<Row> run(Sql sql, const auto&... values) { return runBound(sql, {Value(values)...}); }
    bool any(Sql sql, const auto&... values) { return !run(sql, values...).empty(); }
    /// The first column of the first row, or 0.
    int number(Sql sql, const auto&... values) {
        const auto rows = run(sql, values...);
        return rows.empty() ? 0 : rows.front().number(0);
    }

    /// All that `work` writes is kept, or nothing when it throws.
    void transaction(const std::function<void()>& work);

private:
    std::vector<Row> runBound(Sql sql, const std::vector<Value>& values);
    void check(bool succeeded) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace rz::server
