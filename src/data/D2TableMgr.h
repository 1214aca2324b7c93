#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/RefRow.h"
#include "engine/assets/Resources.h"
#include "engine/core/OrderedMap.h"

/// Turns a design table's text, tab-separated cells under one line of column names, into rows and then into records.
namespace D2TableMgr {

inline constexpr std::string_view kExtension = ".tsv";
inline constexpr int kFieldLine = 2;
inline constexpr int kContentLine = 3;

/// The file of a table's resource path, as messages name it: "Hospital/Refdata/Task.tsv".
inline std::string FileOf(std::string_view path) {
    return std::string(path) + std::string(kExtension);
}

using Row = RefRow::Cells;

/// One data line of a table.
struct TableRow {
    /// The first cell, untrimmed.
    std::string key;
    Row cells;
    /// Where it stands in its file, counting every line.
    int line = 0;
};

/// The data lines in the order they are written. Two may have the same key: the record map keeps the later.
struct Table {
    /// "Hospital/Refdata/Task.tsv", or the name that the text was given.
    std::string file;
    int columnsLine = kFieldLine;
    std::vector<TableRow> rows;

    auto begin() const { return rows.begin(); }
    auto end() const { return rows.end(); }
    std::size_t size() const { return rows.size(); }
    bool empty() const { return rows.empty(); }
};

/// Lines count from 1, blank ones too, so that a message gives the line that an editor shows. A faulty line is logged
/// and left out.
Table LoadTableByText(std::string_view name, std::string_view text, int fieldLine = kFieldLine,
                      int contentLine = kContentLine);

/// No file gives an empty table.
Table LoadTable(const std::optional<engine::ResourceFile>& file, int fieldLine = kFieldLine,
                int contentLine = kContentLine);

/// "shop" for `RefShop`.
template <class Record>
std::string LabelOf() {
    return engine::ToLower(engine::TypeName<Record>().substr(std::string_view("Ref").size()));
}

namespace detail {

/// Logs that the row at `earlier` is left out, since the one at `later` has a key that reads the same.
void ReportReplaced(std::string_view file, int earlier, int later);

/// Hands `load` each row with its line. A row that throws is logged and left out; one that lacks a column that every
/// row needs ends the table, since all of them lack it.
void ForEachRow(std::string_view label, const Table& table,
                const std::function<void(const Row&, int line, RefRow::Source&)>& load);

template <class Key>
Key ParseKey(const std::string& cell) {
    if constexpr (engine::NamedEnum<Key>) {
        if (const auto key = ParseEnumText<Key>(cell)) return *key;
        throw std::invalid_argument(fmt::format("\"{}\" is no {}", cell, engine::TypeName<Key>()));
    } else if constexpr (std::same_as<Key, int>) {
        return RefRow::KeyOf(cell);
    } else {
        return cell;
    }
}

}  // namespace detail

/// Throws, leaving the map as it was, when the row gives no record. Returns the row's key. A whole-number key that
/// cannot be read is 0, and is logged, as is one below 1.
template <class Key, class Record>
Key LoadGenericLineBySelf(engine::OrderedMap<Key, Record>& map, const Row& cells, int line,
                          RefRow::Source* source = nullptr) {
    const std::string keyColumn(Record::GetFirstKeyName());
    const std::string* keyCell = cells.Find(keyColumn);
    if (!keyCell) throw RefRow::MissingColumn(keyColumn);
    const Key key = detail::ParseKey<Key>(*keyCell);
    Record record;
    const RefRow row(engine::FullTypeName<Record>(), cells, line, source);
    record.LoadByLine(row);
    if constexpr (std::same_as<Key, int>) {
        if (!RefRow::ParseWhole(*keyCell)) {
            const std::string fault = keyCell->empty() ? std::string("the key is empty")
                                                       : fmt::format("the key {} is no whole number", *keyCell);
            engine::Log::Error("{}: {}, so the row is read as 0", row.Where(), fault);
        } else if (key < 1) {
            // Rows count from 1 in every table, and worlds must: a 0 or a minus is a slip.
            engine::Log::Error("{}: the key is {}, but keys count from 1", row.Where(), key);
        }
    }
    map[key] = std::move(record);
    return key;
}

/// A row that gives no record is logged and left out. A later row whose key reads the same, however it is written,
/// takes the earlier one's place.
template <class Key, class Record>
void LoadByTable(engine::OrderedMap<Key, Record>& map, const Table& table) {
    engine::OrderedMap<Key, int> lineOfKey;
    detail::ForEachRow(LabelOf<Record>(), table, [&](const Row& cells, int line, RefRow::Source& source) {
        const Key key = LoadGenericLineBySelf(map, cells, line, &source);
        if (const int* earlier = lineOfKey.Find(key)) detail::ReportReplaced(table.file, *earlier, line);
        lineOfKey[key] = line;
    });
}

}  // namespace D2TableMgr
