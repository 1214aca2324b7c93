#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/D2TableMgr.h"
#include "engine/core/Routine.h"

/// Loads design tables into record maps. A fault is logged and costs only its cell, row or file. A map is never
/// cleared: loading again adds and replaces records.
namespace BaseRefDataMgr {

/// The table's file; a missing one is logged.
std::optional<engine::ResourceFile> Load_RefData(std::string_view path);

/// Hands a file's table to `load`.
void LoadFile(std::string_view path, const std::function<void(const D2TableMgr::Table&)>& load);

template <class T>
std::optional<T> ParseValue(std::string_view text) {
    return RefRow::ParseValue<T>(text);
}

/// Loads a table from the top of the content folder, as "shop" for `RefShop`.
template <class Key, class Record>
void LoadGeneric(engine::OrderedMap<Key, Record>& map) {
    const std::string label = D2TableMgr::LabelOf<Record>();
    engine::Log::Info("LoadTable:<{}> start ...", label);
    Record::SetFile(D2TableMgr::FileOf(label));
    LoadFile(label, [&](const D2TableMgr::Table& table) { D2TableMgr::LoadByTable(map, table); });
}

/// Loads a table, by default from "refdata/icon" for `RefIcon`, and ends within its first step:
///     co_await BaseRefDataMgr::Co_LoadGeneric(RefIcon::cacheMap());
template <class Key, class Record>
engine::Routine Co_LoadGeneric(engine::OrderedMap<Key, Record>& map, std::string path) {
    Record::SetFile(D2TableMgr::FileOf(path));
    LoadFile(path, [&](const D2TableMgr::Table& table) { D2TableMgr::LoadByTable(map, table); });
    co_return;
}

template <class Key, class Record>
engine::Routine Co_LoadGeneric(engine::OrderedMap<Key, Record>& map) {
    return Co_LoadGeneric(map, "refdata/" + D2TableMgr::LabelOf<Record>());
}

}  // namespace BaseRefDataMgr
