#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/core/OrderedMap.h"

/// The parser of the design tables' text: tab-separated cells, with one line of column names.
namespace D2TableMgr {

inline constexpr std::string_view kExtension = ".tsv";
inline constexpr int kFieldLine = 2;
inline constexpr int kContentLine = 3;

/// Trimmed cells by column name.
using Row = engine::OrderedMap<std::string, std::string>;
/// Rows by their untrimmed first cell.
using Table = engine::OrderedMap<std::string, Row>;

/// Lines count from 1, and a line with no characters at all is not counted. A faulty line is logged and left out.
Table LoadTableByText(std::string_view name, std::string_view text, int fieldLine = kFieldLine,
                      int contentLine = kContentLine);

/// No file gives an empty table.
Table LoadTable(const std::optional<engine::ResourceFile>& file, int fieldLine = kFieldLine,
                int contentLine = kContentLine);

}  // namespace D2TableMgr
