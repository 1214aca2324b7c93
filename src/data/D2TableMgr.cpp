/*
 * Works in two stages. `Parse` cuts the text into rows of named cells and notes each row's line,
 * and `ForEachRow` later hands those rows to a record loader and turns what it throws into log
 * lines. Faults are logged with file and line and do not reach the caller as exceptions, so a
 * table may come back shorter than its file, or empty.
 */
#include "data/D2TableMgr.h"

#include <unordered_set>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

using namespace engine;

namespace D2TableMgr {
namespace {

using Cells = std::vector<std::string_view>;

// Goes by the columns, so a short row is filled up with empty cells and surplus cells are dropped.
// With columns id, name and price, the cells 3 and Bed give an empty price.
Row MakeRow(const Cells& columns, const Cells& cells) {
    Row row;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        row[std::string(Trim(columns[i]))] = i < cells.size() ? Trim(cells[i]) : "";
    }
    return row;
}

/// `name` is the table's name in the designers' own messages, and `file` where the others say it stands.
Table Parse(std::string_view name, std::string file, std::string_view text, int fieldLine, int contentLine) {
    Table table{.file = std::move(file), .columnsLine = fieldLine};
    Cells columns;
    // Holds views into `text`, which outlives this call. Keys are compared as written, untrimmed;
    // `LoadByTable` finds those that differ in writing but read the same.
    std::unordered_set<std::string_view> keys;
    int line = 0;
    bool anyLine = false, anyRowTold = false;
    for (const std::string_view piece : Split(text, "\n")) {
        ++line;
        // Skipped only after it was counted, so the line numbers stay those of the file.
        if (Trim(piece).empty()) continue;
        anyLine = true;
        if (line == fieldLine) {
            columns = Split(piece, "\t");
        } else if (line >= contentLine) {
            // The first row without column names ends the table, so the message comes once and not
            // for every row.
            if (columns.empty()) {
                Log::Error("ParseTable fieldCnt null(fieldLine: {}), name: {}", fieldLine, name);
                Log::Error("{}:{}: there are no column names, so no row is read", table.file, fieldLine);
                return table;
            }
            const Cells cells = Split(piece, "\t");
            const std::string_view key = cells.front();
            // In a table with a single column, a lone key is a whole row and is kept.
            if (cells.size() == 1 && columns.size() > 1) {
                Log::Error("这是一个空行,表:{} , 行:{}", name, line);
                Log::Error("{}:{}: the row holds nothing but its key, so it is left out", table.file, line);
                anyRowTold = true;
                continue;
            }
            // The records put the later row in the earlier one's place, and say so.
            if (!keys.insert(key).second)
                Log::Error("An earlier row has the same key. {} : 键:{} , 行:{}", name, key, line);
            table.rows.push_back({std::string(key), MakeRow(columns, cells), line});
        }
    }
    // A table that its game reads, emptied, would take away what it holds without a word.
    if (!anyLine) {
        // At most one of these messages is logged. The last is held back when a row was already
        // reported as left out, since the reason is then known.
        Log::Error("{}:1: the file is empty, so the table has no rows", table.file);
    } else if (columns.empty()) {
        Log::Error("{}:{}: there are no column names and no rows, so the table is empty", table.file, fieldLine);
    } else if (table.rows.empty() && !anyRowTold) {
        Log::Error("{}:{}: there is no row under the column names, so the table is empty", table.file, fieldLine);
    }
    return table;
}

}  // namespace

Table LoadTableByText(std::string_view name, std::string_view text, int fieldLine, int contentLine) {
    return Parse(name, std::string(name), text, fieldLine, contentLine);
}

Table LoadTable(const std::optional<ResourceFile>& file, int fieldLine, int contentLine) {
    // Logs nothing, as `Load_RefData` has already reported the missing file.
    if (!file) return {};
    return Parse(file->Name(), file->fileName, file->bytes, fieldLine, contentLine);
}

void detail::ReportReplaced(std::string_view file, int earlier, int later) {
    Log::Error("{}:{}: the row is left out, since the key of line {} reads the same", file, earlier, later);
}

void detail::ForEachRow(std::string_view label, const Table& table,
                        const std::function<void(const Row&, int line, RefRow::Source&)>& load) {
    // One source serves the whole table and is passed by reference, so what one row's load leaves
    // in it is there for the next.
    RefRow::Source source{.file = table.file, .columnsLine = table.columnsLine};
    for (const TableRow& row : table) {
        // The try stands inside the loop, so a bad row costs only itself and the rows after it are
        // still loaded.
        try {
            load(row.cells, row.line, source);
        } catch (const RefRow::MissingColumn& missing) {
            // Every row lacks it alike.
            Log::Error("{}:{}: the table has no column {}, so no row is read", table.file, table.columnsLine,
                       missing.column);
            // Rows that were loaded before this one stay in the map.
            Log::Error("{}表第{}行解析错误 字段填写错误或是枚举不存在或是存在空行", label, row.line);
            return;
        } catch (const std::exception& failure) {
            Log::Error("{}:{}: {}; the row is left out", table.file, row.line, failure.what());
            Log::Error("{}表第{}行解析错误 字段填写错误或是枚举不存在或是存在空行", label, row.line);
        }
    }
}

}  // namespace D2TableMgr
