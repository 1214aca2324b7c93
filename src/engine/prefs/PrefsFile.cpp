#include "engine/prefs/PrefsFile.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <sqlite3.h>

namespace engine::PrefsFile {
namespace {

struct SqliteError : std::runtime_error {
    SqliteError(int status, const std::string& text) : std::runtime_error(text), status(status) {}

    int status;
};

/// Where a file's header says which journal it was last written with: 1 for a rolled-back journal, 2 for a log of
/// changes. A database in memory has no log of changes to read, so it is told of the other kind.
constexpr std::size_t kWriteVersion = 18, kReadVersion = 19;

class Database {
public:
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    Database() {
        sqlite3* connection = nullptr;
        const int status =
            sqlite3_open_v2(":memory:", &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY, nullptr);
        mConnection.reset(connection);
        Check(status);
    }

    /// Takes the bytes as the database, read-only.
    void Load(std::string bytes) {
        if (bytes.size() > kReadVersion && bytes[kWriteVersion] == 2 && bytes[kReadVersion] == 2) {
            bytes[kWriteVersion] = bytes[kReadVersion] = 1;
        }
        auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size() + 1));
        if (!copy) throw std::bad_alloc();
        std::memcpy(copy, bytes.data(), bytes.size());
        Check(sqlite3_deserialize(mConnection.get(), "main", copy, static_cast<sqlite3_int64>(bytes.size()),
                                  static_cast<sqlite3_int64>(bytes.size()),
                                  SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY));
    }

    std::string Bytes() const {
        sqlite3_int64 size = 0;
        const std::unique_ptr<unsigned char, decltype(&sqlite3_free)> bytes(
            sqlite3_serialize(mConnection.get(), "main", &size, 0), sqlite3_free);
        if (!bytes) throw std::bad_alloc();
        return {reinterpret_cast<const char*>(bytes.get()), static_cast<std::size_t>(size)};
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
        if (status == SQLITE_NOMEM) throw std::bad_alloc();
        throw SqliteError(status, sqlite3_errstr(status));
    }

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

void Bind(sqlite3_stmt* statement, int index, std::string_view value) {
    sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
}

std::uint32_t BigEndian(std::string_view bytes, std::size_t at) {
    const auto* byte = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    return std::uint32_t{byte[0]} << 24 | std::uint32_t{byte[1]} << 16 | std::uint32_t{byte[2]} << 8 | byte[3];
}

std::uint32_t LittleEndian(std::string_view bytes, std::size_t at) {
    const auto* byte = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    return std::uint32_t{byte[3]} << 24 | std::uint32_t{byte[2]} << 16 | std::uint32_t{byte[1]} << 8 | byte[0];
}

/// The running sum that a log of changes keeps over its header and each frame, in words of the order that its header
/// names.
struct LogSum {
    void Add(std::string_view bytes) {
        for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8) {
            first += (bigEndian ? BigEndian(bytes, at) : LittleEndian(bytes, at)) + second;
            second += (bigEndian ? BigEndian(bytes, at + 4) : LittleEndian(bytes, at + 4)) + first;
        }
    }
    bool Matches(std::string_view bytes, std::size_t at) const {
        return first == BigEndian(bytes, at) && second == BigEndian(bytes, at + 4);
    }

    bool bigEndian;
    std::uint32_t first = 0, second = 0;
};

/// A frame counts only if it carries the header's salt and the sum runs unbroken up to it, as SQLite reads a log; a
/// commit is a frame that gives the size of the file after it.
bool LogHoldsACommit(std::string_view log) {
    constexpr std::size_t kHeader = 32, kFrameHeader = 24;
    constexpr std::uint32_t kMagic = 0x377f0682;
    if (log.size() < kHeader || (BigEndian(log, 0) & ~1u) != kMagic) return false;
    const std::uint32_t pageSize = BigEndian(log, 8);
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0) return false;
    LogSum sum{.bigEndian = (BigEndian(log, 0) & 1) != 0};
    sum.Add(log.substr(0, 24));
    if (!sum.Matches(log, 24)) return false;
    const std::string_view salt = log.substr(16, 8);
    for (std::size_t frame = kHeader; frame + kFrameHeader + pageSize <= log.size(); frame += kFrameHeader + pageSize) {
        if (BigEndian(log, frame) == 0 || log.substr(frame + 8, 8) != salt) return false;
        sum.Add(log.substr(frame, 8));
        sum.Add(log.substr(frame + kFrameHeader, pageSize));
        if (!sum.Matches(log, frame + 16)) return false;
        if (BigEndian(log, frame + 4) != 0) return true;
    }
    return false;
}

/// SQLite rolls back a journal whose header is whole; once a write is done it deletes the journal, empties it, or
/// clears its header.
bool JournalIsHot(std::string_view journal) {
    constexpr std::string_view kMagic("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
    return journal.starts_with(kMagic);
}

}  // namespace

bool WouldChange(std::string_view suffix, std::string_view bytes) {
    if (suffix == "-wal") return LogHoldsACommit(bytes);
    if (suffix == "-journal") return JournalIsHot(bytes);
    // The index of a log of changes, which SQLite builds again from the log.
    return false;
}

std::optional<Contents> Parse(std::string bytes) {
    try {
        Database database;
        database.Load(std::move(bytes));
        const auto check = database.Prepare("PRAGMA integrity_check(1)");
        if (!database.Step(check) || TextAt(check.get(), 0) != "ok") return std::nullopt;

        Contents contents;
        for (const auto rows = database.Prepare("SELECT key, value FROM prefs"); database.Step(rows);) {
            auto value = ValueAt(rows.get(), 1);
            if (!value) continue;
            if (std::string key = TextAt(rows.get(), 0); key != kStampKey) {
                contents.values.emplace(std::move(key), std::move(*value));
            } else if (const auto* stamp = std::get_if<std::string>(&*value)) {
                contents.stamp = *stamp;
            }
        }
        return contents;
    } catch (const SqliteError&) {
        // Held in memory, a database fails only by what its bytes say.
        return std::nullopt;
    }
}

std::string Serialise(const PrefMap& values, std::string_view stamp) {
    Database database;
    database.Execute("BEGIN; CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
    const auto insert = database.Prepare("INSERT INTO prefs VALUES(?, ?)");
    const auto add = [&](std::string_view key, const auto& value) {
        Bind(insert.get(), 1, key);
        Bind(insert.get(), 2, value);
        database.Step(insert);
        sqlite3_reset(insert.get());
    };
    for (const auto& [key, value] : values) {
        if (key != kStampKey) std::visit([&](const auto& held) { add(key, held); }, value);
    }
    add(kStampKey, stamp);
    database.Execute("COMMIT");
    return database.Bytes();
}

std::optional<PrefMap> Read(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    auto contents = Parse(std::move(bytes).str());
    return contents ? std::optional(std::move(contents->values)) : std::nullopt;
}

}  // namespace engine::PrefsFile
