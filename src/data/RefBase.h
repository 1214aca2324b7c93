#pragma once

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeName.h"

class RefRow;

/// Base of a design table's record. A record class reads its columns in `void LoadByLine(const RefRow&)`, and hides
/// `GetFirstKeyName` when its key column is not "Index".
///
/// The tables are loaded at start-up and do not change afterwards, so a pointer to a record holds for the run.
template <class Record, class Key = int>
struct RefBase {
    using Map = engine::OrderedMap<Key, Record>;

    /// The whole table, in the order of its rows: `for (const auto& [id, row] : RefShop::cacheMap())`.
    static Map& cacheMap() { return engine::RunLocal<Map>(); }
    static constexpr std::string_view GetFirstKeyName() { return "Index"; }

    /// Null when there is no such row.
    static const Record* Find(Key key) { return cacheMap().Find(key); }

    /// Like `Find`, but a missing row is logged as an error.
    static const Record* GetRef(Key key) {
        const Record* record = Find(key);
        if (!record) {
            engine::Log::Error("error {} key:{}", engine::TypeName<Record>(), key);
            engine::Log::Error("{}", NoRow(key));
        }
        return record;
    }

    /// The file that the table was loaded from, as messages name it: "Hospital/Refdata/Skin.tsv"; empty before.
    static const std::string& File() { return engine::RunLocal<Loaded>().file; }
    static void SetFile(std::string file) { engine::RunLocal<Loaded>().file = std::move(file); }

    /// "Hospital/Refdata/Skin.tsv has no row 12", for a look-up that found nothing.
    static std::string NoRow(const Key& key) {
        if (File().empty()) return fmt::format("the {} table has no row {}", engine::TypeName<Record>(), key);
        return fmt::format("{} has no row {}", File(), key);
    }

protected:
    struct Loaded {
        std::string file;
    };

    /// The first record with that value in a column, or null.
    template <class Column, class Value>
    static const Record* FirstWith(Column Record::*column, const Value& value) {
        for (const auto& [key, record] : cacheMap()) {
            if (record.*column == value) return &record;
        }
        return nullptr;
    }
};
