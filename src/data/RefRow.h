#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/EnumText.h"
#include "engine/assets/Range.h"
#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/TypeName.h"

/// The row that a record is being read from. An empty cell reads as 0, false or the empty text; so does a faulty one,
/// which is logged unless it merely is no number. Throwing drops the row.
class RefRow {
public:
    /// Trimmed cells by column name.
    using Cells = engine::OrderedMap<std::string, std::string>;

    /// The table that the rows come from, shared by its rows: each column that it lacks is told once.
    struct Source {
        std::string_view file;
        int columnsLine = 2;
        std::set<std::string, std::less<>> toldMissing;
    };

    /// A column that the record cannot do without is not in the table, so no row of it can be read.
    struct MissingColumn : std::invalid_argument {
        explicit MissingColumn(std::string column)
            : std::invalid_argument("there is no column " + column), column(std::move(column)) {}
        std::string column;
    };

    /// `line` is the row's line in its file.
    RefRow(std::string_view recordClass, const Cells& cells, int line, Source* source = nullptr)
        : mRecordClass(recordClass), mCells(cells), mLine(line), mSource(source) {}

    /// The whole number that a cell holds, however it is written: "16.0", "+3", "1e1" and "2K" are whole; nothing for
    /// a fraction, for what is no number and for a number beyond an int.
    static std::optional<int> ParseWhole(std::string_view cell);
    /// A whole-number key as the record map reads it: one that is no whole number is 0, which the loader tells.
    static int KeyOf(std::string_view cell) { return ParseWhole(cell).value_or(0); }

    /// "Hospital/Refdata/Task.tsv:7", or the record class and row of a table given as text.
    std::string Where() const;

    /// Numbers may carry the units of `Util::ShortStr`. An int is cut toward zero, and saturates.
    int GetInt(const std::string& column) const;
    float GetFloat(const std::string& column) const;
    double GetDouble(const std::string& column) const;
    /// A number that its use bounds: a cell that is no number within `range` (an empty or unreadable one, a fraction
    /// for an int) is logged and gives `fallback`. A number beyond the doubles is beyond the range too.
    int GetInt(const std::string& column, const engine::Range& range, int fallback = 0) const;
    float GetFloat(const std::string& column, const engine::Range& range, float fallback = 0) const;
    double GetDouble(const std::string& column, const engine::Range& range, double fallback = 0) const;
    /// For a column without which the record is of no use: a cell that is no whole number within `range` throws,
    /// which drops the row, and a missing column throws `MissingColumn`.
    int GetRequiredInt(const std::string& column, const engine::Range& range) const;
    bool GetBool(const std::string& column) const;
    /// The row's key column, read as `KeyOf` reads it, so that the record's own index finds its row again.
    int GetKey(const std::string& column) const { return KeyOf(RequiredCell(column)); }
    std::string GetString(const std::string& column) const;
    /// The name of a picture in the project's "RefTextures" folder. One that names no file there is logged with the
    /// row, once as the table is read rather than each time a list shows it, and whatever shows it is blank.
    std::string GetSprite(const std::string& column) const;

    /// Throws `MissingColumn` when there is no such column.
    template <engine::NamedEnum E>
    E GetEnum(const std::string& column) const {
        const std::string& cell = RequiredCell(column);
        const auto value = ParseEnumText<E>(cell);
        if (!value && !cell.empty()) ReportUnknownMember(column, engine::TypeName<E>(), cell);
        return value.value_or(E{});
    }

    /// The cell's parts between ';'. A part that cannot be read is logged and keeps its place as an empty element.
    template <class T>
    std::vector<T> GetList(const std::string& column) const {
        const std::string cell = GetString(column);
        return ParseList<T>(cell, ';', [&] {
            ReportCell(column, cell);
            engine::Log::Error("{}: {} is {}, a part of which is no {}; that part reads as empty", Where(), column,
                               cell, engine::TypeName<T>());
        });
    }

    /// The same for any text.
    template <class T>
    static std::vector<T> GetList(std::string_view text, char separator) {
        if (text.empty()) engine::Log::Error("原字符串{}：为空", text);
        return ParseList<T>(text, separator, [&] { engine::Log::Error("字符串转换失败,原字符串为{}", text); });
    }

    /// A text, enum, bool, int, long or float, without units. A failure is logged and gives nothing.
    template <class T>
    static std::optional<T> ParseValue(std::string_view text) {
        if (text.empty()) return T{};
        const std::optional<T> value = Parse<T>(engine::Trim(text));
        if (!value) ReportUnreadable(engine::TypeName<T>(), text);
        return value;
    }

private:
    template <class T>
    static std::optional<T> Parse(std::string_view text) {
        if constexpr (engine::NamedEnum<T>) {
            return ParseEnumText<T>(text);
        } else if constexpr (std::same_as<T, std::string>) {
            return std::string(text);
        } else if constexpr (std::same_as<T, bool>) {
            return ParseBool(text);
        } else if constexpr (std::same_as<T, int>) {
            return Util::ParseInt(text);
        } else if constexpr (std::same_as<T, std::int64_t>) {
            return Util::ParseLong(text);
        } else {
            static_assert(std::same_as<T, float>);
            return Util::ParseFloat(text);
        }
    }

    template <class T, class Report>
    static std::vector<T> ParseList(std::string_view text, char separator, Report report) {
        std::vector<T> values;
        if (text.empty()) return values;
        for (const std::string_view part : engine::Split(text, {&separator, 1})) {
            const std::optional<T> value = ParseValue<T>(part);
            if (!value) report();
            values.push_back(value.value_or(T{}));
        }
        return values;
    }

    static std::optional<bool> ParseBool(std::string_view text);
    static void ReportUnreadable(std::string_view typeName, std::string_view text);

    const std::string* Cell(const std::string& column) const;
    const std::string& RequiredCell(const std::string& column) const;
    void ReportCell(std::string_view column, std::string_view cell) const;
    void ReportUnknownMember(std::string_view column, std::string_view enumName, std::string_view cell) const;
    template <class T>
    T Within(const std::string& column, const engine::Range& range, T fallback) const;

    std::string_view mRecordClass;
    const Cells& mCells;
    int mLine;
    Source* mSource;
};
