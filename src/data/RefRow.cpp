#include "data/RefRow.h"

#include <stdexcept>

using namespace engine;

int RefRow::GetInt(const std::string& column) const {
    return Util::Str2Int(GetString(column));
}

float RefRow::GetFloat(const std::string& column) const {
    return static_cast<float>(Util::Str2Float(GetString(column)));
}

double RefRow::GetDouble(const std::string& column) const {
    return Util::Str2Double(GetString(column));
}

int RefRow::GetInt(const std::string& column, const Range& range, int fallback) const {
    return Within(column, GetInt(column), range, fallback);
}

float RefRow::GetFloat(const std::string& column, const Range& range, float fallback) const {
    return Within(column, GetFloat(column), range, fallback);
}

double RefRow::GetDouble(const std::string& column, const Range& range, double fallback) const {
    return Within(column, GetDouble(column), range, fallback);
}

template <class T>
T RefRow::Within(const std::string& column, T value, const Range& range, T fallback) const {
    if constexpr (std::is_same_v<T, float>) {
        if (range.HoldsFloat(value)) return value;
    } else if (range.Holds(static_cast<double>(value))) {
        return value;
    }
    ReportCell(column, GetString(column));
    Log::Warning("{} of {} row {} must be {}; {} is used", column, mRecordClass, mLine, range.Text(), fallback);
    return fallback;
}

bool RefRow::GetBool(const std::string& column) const {
    const std::string cell = GetString(column);
    const auto value = ParseBool(cell);
    if (!value && !cell.empty()) ReportCell(column, cell);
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

const std::string* RefRow::Cell(const std::string& column) const {
    const std::string* cell = mCells.Find(column);
    if (!cell) ReportCell(column, "");
    return cell;
}

const std::string& RefRow::RequiredCell(const std::string& column) const {
    const std::string* cell = Cell(column);
    if (!cell) throw std::invalid_argument(fmt::format("there is no column {}", column));
    return *cell;
}

void RefRow::ReportUnreadable(std::string_view typeName, std::string_view text) {
    Log::Error("ParseValue type:{}, value:{}, failed: not a value of that type", typeName, text);
}

void RefRow::ReportCell(std::string_view column, std::string_view cell) const {
    Log::Error("表\"{}\"：第{}行第{}列数据填写错误: {}", mRecordClass, mLine, column, cell);
}

void RefRow::ReportUnknownMember(std::string_view column, std::string_view enumName, std::string_view cell) const {
    Log::Error("字段名{}:填写错误 {}枚举不存在{}这个值, 将返回一个默认值", column, enumName, cell);
    Log::Warning("The error above lies in row {} of {}", mLine, mRecordClass);
}
