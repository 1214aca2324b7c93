#include "data/D2TableMgr.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

using namespace engine;

namespace D2TableMgr {
namespace {

using Cells = std::vector<std::string_view>;

Row MakeRow(const Cells& columns, const Cells& cells) {
    Row row;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        row[std::string(Trim(columns[i]))] = i < cells.size() ? Trim(cells[i]) : "";
    }
    return row;
}

void AddRow(Table& table, std::string_view name, int line, const Cells& columns, const Cells& cells) {
    const std::string key(cells.front());
    if (cells.size() == 1 && columns.size() > 1) {
        Log::Error("这是一个空行,表:{} , 行:{}", name, line);
    } else if (table.Contains(key)) {
        Log::Error("An earlier row has the same key. {} : 键:{} , 行:{}", name, key, line);
    } else {
        table[key] = MakeRow(columns, cells);
        table.lines.push_back(line);
    }
}

}  // namespace

Table LoadTableByText(std::string_view name, std::string_view text, int fieldLine, int contentLine) {
    Table table;
    table.file = name;
    Cells columns;
    int line = 0;
    for (const std::string_view piece : Split(text, "\n", EmptyParts::Drop)) {
        ++line;
        if (Trim(piece).empty()) continue;
        if (line == fieldLine) {
            columns = Split(piece, "\t");
        } else if (line >= contentLine) {
            if (columns.empty()) {
                Log::Error("ParseTable fieldCnt null(fieldLine: {}), name: {}", fieldLine, name);
                break;
            }
            AddRow(table, name, line, columns, Split(piece, "\t"));
        }
    }
    return table;
}

Table LoadTable(const std::optional<ResourceFile>& file, int fieldLine, int contentLine) {
    if (!file) return {};
    Table table = LoadTableByText(file->Name(), file->bytes, fieldLine, contentLine);
    table.file = file->fileName;
    return table;
}

void detail::ReportReplaced(std::string_view file, int earlier, int later) {
    Log::Error("{}:{}: the row is left out, since the key of line {} reads the same", file, earlier, later);
}

void detail::ForEachRow(std::string_view label, const Table& table,
                        const std::function<void(const Row&, int line, int fileLine)>& load) {
    int line = kContentLine;
    for (const auto& [key, cells] : table) {
        const int fileLine = table.lines.at(line - kContentLine);
        try {
            load(cells, line, fileLine);
        } catch (const std::exception& failure) {
            Log::Error("{}:{}: {}; the row is left out", table.file, fileLine, failure.what());
            Log::Error("{}表第{}行解析错误 字段填写错误或是枚举不存在或是存在空行", label, line);
        }
        ++line;
    }
}

}  // namespace D2TableMgr
