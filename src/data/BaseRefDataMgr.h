#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "data/RefRow.h"
#include "engine/core/Routine.h"

/// Loads design tables into record maps. A fault is logged and costs only its cell, row or file. A map is never
/// cleared: loading again adds and replaces records.
namespace BaseRefDataMgr {

namespace detail {

/// "shop" for `RefShop`.
std::string LabelOf(std::string_view recordClass);
void ForEachRow(std::string_view label, const D2TableMgr::Table& table,
                const std::function<void(const D2TableMgr::Row&, int line)>& load);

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

/// The table's file; a missing one is logged.
std::optional<engine::ResourceFile> Load_RefData(std::string_view path);

/// Throws, leaving the map as it was, when the row gives no record.
template <class Key, class Record>
void LoadGenericLineBySelf(engine::OrderedMap<Key, Record>& map, const D2TableMgr::Row& cells, int line) {
    const std::string* keyCell = cells.Find(std::string(Record::GetFirstKeyName()));
    const Key key = detail::ParseKey<Key>(keyCell ? *keyCell : std::string());
    Record record;
    record.LoadByLine(RefRow(engine::FullTypeName<Record>(), cells, line));
    map[key] = std::move(record);
}

template <class Key, class Record>
void LoadByTable(engine::OrderedMap<Key, Record>& map, const D2TableMgr::Table& table) {
    detail::ForEachRow(detail::LabelOf(engine::TypeName<Record>()), table,
                       [&](const D2TableMgr::Row& cells, int line) { LoadGenericLineBySelf(map, cells, line); });
}

/// Loads a table from the top of the content folder, as "shop" for `RefShop`.
template <class Key, class Record>
void LoadGeneric(engine::OrderedMap<Key, Record>& map) {
    const std::string label = detail::LabelOf(engine::TypeName<Record>());
    engine::Log::Info("LoadTable:<{}> start ...", label);
    LoadByTable(map, D2TableMgr::LoadTable(Load_RefData(label)));
}

/// Loads a table, by default from "refdata/icon" for `RefIcon`, and ends within its first step:
///     co_await BaseRefDataMgr::Co_LoadGeneric(RefIcon::cacheMap());
template <class Key, class Record>
engine::Routine Co_LoadGeneric(engine::OrderedMap<Key, Record>& map, std::string path) {
    LoadByTable(map, D2TableMgr::LoadTable(Load_RefData(path)));
    co_return;
}

template <class Key, class Record>
engine::Routine Co_LoadGeneric(engine::OrderedMap<Key, Record>& map) {
    return Co_LoadGeneric(map, "refdata/" + detail::LabelOf(engine::TypeName<Record>()));
}

}  // namespace BaseRefDataMgr
