#include "engine/prefs/PrefsFile.h"

#include <stdexcept>

#include <fmt/format.h>
#include <sqlite3.h>

namespace engine::PrefsFile {
namespace {

struct SqliteError : std::runtime_error {
    SqliteError(int status, const std::string& text) : std::runtime_error(text), status(status) {}

    /// The file's own fault, rather than that of the disk, the rights or another program.
    bool MeansDamage() const {
        return status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR || status == SQLITE_TOOBIG;
    }

    int status;
};

class Database {
public:
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    Database(const std::filesystem::path& file, int flags) : mName(file.filename()) {
        sqlite3* connection = nullptr;
        // An absolute path is never taken for a URI.
        const int status = sqlite3_open_v2(std::filesystem::absolute(file).c_str(), &connection, flags, nullptr);
        mConnection.reset(connection);
        Check(status);
    }

    void Execute(const char* sql) { Check(sqlite3_exec(mConnection.get(), sql, nullptr, nullptr, nullptr)); }

    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(mConnection.get(), sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }

    /// True when there is a row to read.
    bool Step(const Statement& statement) { return Check(sqlite3_step(statement.get())) == SQLITE_ROW; }

private:
    int Check(int status) const {
        if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return status;
        throw SqliteError(status, fmt::format("{}: {}", mName, sqlite3_errstr(status)));
    }

    std::string mName;
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> mConnection{nullptr, sqlite3_close};
};

std::string TextAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

std::optional<PrefValue> ValueAt(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(row, column)};
        case SQLITE_FLOAT: return sqlite3_column_double(row, column);
        case SQLITE_TEXT: return TextAt(row, column);
        default: return std::nullopt;
    }
}

void Bind(sqlite3_stmt* statement, int index, std::int64_t value) {
    sqlite3_bind_int64(statement, index, value);
}

void Bind(sqlite3_stmt* statement, int index, double value) {
    sqlite3_bind_double(statement, index, value);
}

void Bind(sqlite3_stmt* statement, int index, const std::string& value) {
    sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
}

}  // namespace

std::optional<PrefMap> Read(const std::filesystem::path& file) {
    try {
        Database database(file, SQLITE_OPEN_READWRITE);
        const auto check = database.Prepare("PRAGMA integrity_check(1)");
        if (!database.Step(check) || TextAt(check.get(), 0) != "ok") return std::nullopt;

        PrefMap values;
        for (const auto rows = database.Prepare("SELECT key, value FROM prefs"); database.Step(rows);) {
            if (auto value = ValueAt(rows.get(), 1)) values.emplace(TextAt(rows.get(), 0), std::move(*value));
        }
        return values;
    } catch (const SqliteError& error) {
        if (error.MeansDamage()) return std::nullopt;
        throw;
    }
}

void Write(const std::filesystem::path& file, const PrefMap& values) {
    Database database(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // No journal: a half-written new file is simply never used.
    database.Execute("PRAGMA journal_mode = OFF; BEGIN; CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
    const auto insert = database.Prepare("INSERT INTO prefs VALUES(?, ?)");
    for (const auto& [key, value] : values) {
        Bind(insert.get(), 1, key);
        std::visit([&](const auto& held) { Bind(insert.get(), 2, held); }, value);
        database.Step(insert);
        sqlite3_reset(insert.get());
    }
    database.Execute("COMMIT");
}

}  // namespace engine::PrefsFile
