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

using Row = RefRow::Cells;
/// Rows by their untrimmed first cell.
struct Table : engine::OrderedMap<std::string, Row> {
    /// "Hospital/Refdata/Task.tsv", or the name that the text was given.
    std::string file;
    /// The line of the file that each row, in order, stands on.
    std::vector<int> lines;
};

/// Lines count from 1, and a line with no characters at all is not counted. A faulty line is logged and left out.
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

/// `line` counts the rows from 3, and `fileLine` is where the row stands in its file.
void ForEachRow(std::string_view label, const Table& table,
                const std::function<void(const Row&, int line, int fileLine)>& load);

template <class Key>
Key ParseKey(const std::string& cell) {
    if constexpr (engine::NamedEnum<Key>) {
        if (const auto key = ParseEnumText<Key>(cell)) return *key;
        throw std::invalid_argument(fmt::format("\"{}\" is no {}", cell, engine::TypeName<Key>()));
    } else if constexpr (std::same_as<Key, int>) {
        return Util::ParseInt(cell).value_or(0);
    } else {
        return cell;
    }
}

}  // namespace detail

/// Throws, leaving the map as it was, when the row gives no record. Returns the row's key. A whole-number key that
/// cannot be read is 0, and is logged.
template <class Key, class Record>
Key LoadGenericLineBySelf(engine::OrderedMap<Key, Record>& map, const Row& cells, int line, std::string_view file = {},
                          int fileLine = 0) {
    const std::string* keyCell = cells.Find(std::string(Record::GetFirstKeyName()));
    const std::string keyText = keyCell ? *keyCell : std::string();
    const Key key = detail::ParseKey<Key>(keyText);
    Record record;
    record.LoadByLine(RefRow(engine::FullTypeName<Record>(), cells, line, file, fileLine));
    if constexpr (std::same_as<Key, int>) {
        if (!Util::ParseInt(keyText)) {
            const std::string fault = keyText.empty() ? std::string("the key is empty")
                                                      : fmt::format("the key {} is no whole number", keyText);
            engine::Log::Error("{}:{}: {}, so the row is read as 0", file, fileLine, fault);
        }
    }
    map[key] = std::move(record);
    return key;
}

/// A row that gives no record is logged and left out, and so is one whose key a later row takes.
template <class Key, class Record>
void LoadByTable(engine::OrderedMap<Key, Record>& map, const Table& table) {
    engine::OrderedMap<Key, int> lineOfKey;
    detail::ForEachRow(LabelOf<Record>(), table, [&](const Row& cells, int line, int fileLine) {
        const Key key = LoadGenericLineBySelf(map, cells, line, table.file, fileLine);
        if (const int* earlier = lineOfKey.Find(key)) detail::ReportReplaced(table.file, *earlier, fileLine);
        lineOfKey[key] = fileLine;
    });
}

}  // namespace D2TableMgr
