/*
 * Runs SQL over one SQLite connection and hands the rows back as text. The query methods all end
 * in `runBound`, which prepares, binds, steps to the end and finalizes, while `check` turns a
 * failure into an error with SQLite's own message. The constructor sets up the connection before
 * it creates the tables in a transaction.
 */
#include "server/storage/Database.h"

#include <algorithm>
#include <climits>

#include <sqlite3.h>

#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace rz::server {
namespace {

constexpr int busyWaitMilliseconds = 2000;

int bind(sqlite3_stmt* statement, int place, const Database::Value& value) {
    // SQLITE_STATIC has SQLite use the text without copying it, so the value must outlive the
    // statement, as `values` does in `runBound`.
    if (const auto* text = std::get_if<std::string>(&value))
        return sqlite3_bind_text(statement, place, text->data(), int(text->size()), SQLITE_STATIC);
    return sqlite3_bind_int64(statement, place, std::get<std::int64_t>(value));
}

Database::Row readRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int i = 0; i < sqlite3_column_count(statement); ++i) {
        // Fetched before the length, because this call may convert the value to text and the byte
        // count must be that of the result.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
        row.columns.emplace_back(text ? text : "", sqlite3_column_bytes(statement, i));
    }
    return row;
}

}  // namespace

int Database::Row::number(int column) const {
    // Clamped before the cast, since converting a double outside the range of int is undefined:
    // 3000000000 gives INT_MAX.
    return int(std::clamp<double>(parseNumber(text(column)).value_or(0), INT_MIN, INT_MAX));
}

Database::Database(const Path& file, Sql schema) : connection_(nullptr, sqlite3_close) {
    std::filesystem::create_directories(file.parent_path());
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    // Taken over before the check, because a failed open usually still leaves a handle, which must
    // be closed and holds the error message.
    connection_.reset(opened);
    check(result == SQLITE_OK);
    sqlite3_busy_timeout(opened, busyWaitMilliseconds);
    // The game saves after nearly every change. With a log ahead, a commit is atomic without waiting for the disk.
    run("PRAGMA journal_mode = WAL");
    run("PRAGMA synchronous = NORMAL");
    transaction([&] { check(sqlite3_exec(opened, schema.text, nullptr, nullptr, nullptr) == SQLITE_OK); });
}

void Database::transaction(const std::function<void()>& work) {
    // IMMEDIATE takes the write lock now, so that waiting for another writer happens here and not
    // halfway through `work`. A transaction inside another fails at this line.
    run("BEGIN IMMEDIATE");
    try {
        work();
        run("COMMIT");
    } catch (...) {
        // Not through `run`, whose own exception would replace the one being passed on.
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::vector<Database::Row> Database::runBound(Sql sql, const std::vector<Value>& values) {
    sqlite3_stmt* prepared = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), sql.text, -1, &prepared, nullptr) == SQLITE_OK);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
    for (int place = 0; const Value& value : values) check(bind(prepared, ++place, value) == SQLITE_OK);

    std::vector<Row> rows;
    int step = 0;
    while ((step = sqlite3_step(prepared)) == SQLITE_ROW) rows.push_back(readRow(prepared));
    check(step == SQLITE_DONE);
    return rows;
}

void Database::check(bool succeeded) const {
    if (!succeeded) fail("database: {}", sqlite3_errmsg(connection_.get()));
}

}  // namespace rz::server
