/*
 * Looks up the cells of one table row by column name, turns them into typed values and reports
 * those that do not fit. Optional columns go through `Cell`, which yields null for a missing
 * column so that the getter can use a default; required ones go through `RequiredCell`, which
 * throws. The getters with a range share `Within`. Missing optional columns are remembered in the
 * source object, so that a table lacking one is reported once and not again for its other rows.
 */
#include "data/RefRow.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "data/ProjectFolder.h"
#include "engine/assets/Resources.h"
#include "engine/core/ParseNumber.h"

using namespace engine;

// Parsed as a double, which holds an int exactly. A number with a fraction, such as 2.5, gives
// nothing.
std::optional<int> RefRow::ParseWhole(std::string_view cell) {
    const std::optional<double> number = Util::ParseShortNumber(cell);
    return number ? AsWhole<int>(*number) : std::nullopt;
}

// A missing file is logged but does not fail the row: the name is returned unchanged and the
// picture is blank. An empty cell means no picture and is accepted silently.
std::string RefRow::GetSprite(const std::string& column) const {
    std::string name = GetString(column);
    const std::string path = ProjectFolder::ResPath("RefTextures/" + name);
    if (name.empty() || Resources::Exists(path, Sprite::kExtension)) return name;
    ReportCell(column, name);
    Log::Error("{}: {} is {}, but there is no file {}{}; the picture is blank", Where(), column, name, path,
               Sprite::kExtension);
    return name;
}

int RefRow::GetInt(const std::string& column) const {
    // A missing column reaches the parser as empty text, just as an empty cell does.
    return Util::Str2Int(GetString(column));
}

float RefRow::GetFloat(const std::string& column) const {
    return static_cast<float>(Util::Str2Float(GetString(column)));
}

double RefRow::GetDouble(const std::string& column) const {
    return Util::Str2Double(GetString(column));
}

int RefRow::GetInt(const std::string& column, const Range& range, int fallback) const {
    return Within(column, range, fallback);
}

float RefRow::GetFloat(const std::string& column, const Range& range, float fallback) const {
    return Within(column, range, fallback);
}

double RefRow::GetDouble(const std::string& column, const Range& range, double fallback) const {
    return Within(column, range, fallback);
}

// A number that is unreadable, out of range or of the wrong form drops out of the nested tests to
// one shared report. For an int in 1 to 1000 with fallback 1, a cell of 2.5 is in range but not
// whole, so a warning is logged and 1 returned. The fallback itself is not checked against the
// range.
template <class T>
T RefRow::Within(const std::string& column, const Range& range, T fallback) const {
    const std::string* cell = Cell(column);
    // `Cell` has taken care of the message for a missing column.
    if (!cell) return fallback;
    const std::optional<double> number = Util::ParseShortNumber(*cell);
    if (number && range.Holds(*number)) {
        if constexpr (std::is_same_v<T, int>) {
            if (const auto whole = AsWhole<int>(*number)) return *whole;
        } else if constexpr (std::is_same_v<T, float>) {
            // Beyond the floats a number is infinite, which an unbounded range holds.
            constexpr float kLargest = std::numeric_limits<float>::max();
            const float value = std::abs(*number) > kLargest
                                    ? std::copysign(std::numeric_limits<float>::infinity(), static_cast<float>(*number))
                                    : static_cast<float>(*number);
            // Tested again after narrowing, since rounding to a float can carry a number across a
            // bound that the double respected.
            if (range.HoldsFloat(value)) return value;
        } else {
            return *number;
        }
    }
    ReportCell(column, *cell);
    // An empty cell is spelled out, or the message would show a gap where the value belongs.
    const std::string value = cell->empty() ? "empty" : *cell;
    const std::string must = std::is_same_v<T, int> ? "a whole number, " + range.Text() : range.Text();
    Log::Warning("{}: {} is {}, but it must be {}; {} is used", Where(), column, value, must, fallback);
    return fallback;
}

// Has no fallback: a missing column, an unreadable cell, a fraction and a number out of range all
// throw, so the caller gets a valid number or none.
int RefRow::GetRequiredInt(const std::string& column, const Range& range) const {
    const std::string& cell = RequiredCell(column);
    const auto number = ParseWhole(cell);
    if (!number || !range.Holds(*number)) {
        const std::string value = cell.empty() ? "empty" : cell;
        throw std::invalid_argument(
            fmt::format("{} is {}, but it must be a whole number, {}", column, value, range.Text()));
    }
    return *number;
}

bool RefRow::GetBool(const std::string& column) const {
    const std::string cell = GetString(column);
    const auto value = ParseBool(cell);
    // An empty cell or a missing column counts as false without this error; a text such as "yes"
    // is reported and also gives false.
    if (!value && !cell.empty()) {
        ReportCell(column, cell);
        Log::Error("{}: {} is {}, but it must be true or false; false is used", Where(), column, cell);
    }
    return value.value_or(false);
}

std::string RefRow::GetString(const std::string& column) const {
    const std::string* cell = Cell(column);
    return cell ? *cell : std::string();
}

std::optional<bool> RefRow::ParseBool(std::string_view text) {
    if (EqualIgnoringCase(text, "true")) return true;
    if (EqualIgnoringCase(text, "false")) return false;
    return std::nullopt;
}

// The pointer leads into the row's own cells, so it must not be kept longer than the row. Without
// a source there is nowhere to remember what was told, and a missing column is logged on each
// call.
const std::string* RefRow::Cell(const std::string& column) const {
    const std::string* cell = mCells.Find(column);
    if (cell) return cell;
    // The table lacks the column in every row alike.
    if (mSource && !mSource->toldMissing.insert(column).second) return nullptr;
    ReportCell(column, "");
    if (mSource) {
        Log::Error("{}:{}: the table has no column {}, so each row takes the column's default", mSource->file,
                   mSource->columnsLine, column);
    } else {
        Log::Error("{}: there is no column {}, so the row takes the column's default", Where(), column);
    }
    return nullptr;
}

// Searches the cells directly and not through `Cell`, so it logs and throws for each row, even if
// the column was already reported as missing.
const std::string& RefRow::RequiredCell(const std::string& column) const {
    const std::string* cell = mCells.Find(column);
    if (cell) return *cell;
    ReportCell(column, "");
    throw MissingColumn(column);
}

void RefRow::ReportUnreadable(std::string_view typeName, std::string_view text) {
    Log::Error("ParseValue type:{}, value:{}, failed: not a value of that type", typeName, text);
}

void RefRow::ReportCell(std::string_view column, std::string_view cell) const {
    // The text says that the data at this line and column of the table is filled in wrongly.
    Log::Error("表\"{}\"：第{}行第{}列数据填写错误: {}", mRecordClass, mLine, column, cell);
}

// Logs the fault twice, first in Chinese without the place, then in English with it. The
// replacement by 0 that the text speaks of is not done here.
void RefRow::ReportUnknownMember(std::string_view column, std::string_view enumName, std::string_view cell) const {
    Log::Error("字段名{}:填写错误 {}枚举不存在{}这个值, 将返回一个默认值", column, enumName, cell);
    Log::Warning("{}: {} is {}, which is no {}; 0 is used", Where(), column, cell, enumName);
}

// With a source the result looks like "Skin.tsv:12"; without one the record class and line number
// stand in for the file.
std::string RefRow::Where() const {
    return mSource ? fmt::format("{}:{}", mSource->file, mLine) : fmt::format("{} line {}", mRecordClass, mLine);
}
