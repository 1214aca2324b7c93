#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/Prefs.h"

/// The save's form on disk: an SQLite file with the one table `prefs(key TEXT PRIMARY KEY, value)`.
///
/// A save is read and written whole, in memory: SQLite never opens a file of its own, so it can neither follow, nor
/// wait on, nor apply what lies beside one.
namespace engine::PrefsFile {

/// The game's own row, which says which write of which run a file is. Saves of older games lack it.
inline constexpr std::string_view kStampKey = "Save_Stamp";

struct Contents {
    PrefMap values;
    std::string stamp;  ///< Empty when the file has none.
};

/// Nothing when the bytes are no sound save.
std::optional<Contents> Parse(std::string bytes);

/// The bytes of a file that holds the values and the stamp.
std::string Serialise(const PrefMap& values, std::string_view stamp);

/// Whether what SQLite left beside a file, by the suffix of its name, would have changed the file had it been opened
/// there: a log of changes that holds a committed write, or a journal that is still to be rolled back. One that is
/// empty, spent or torn before its first commit would not.
bool WouldChange(std::string_view suffix, std::string_view bytes);

/// For tools and tests: the values of a file that no game is writing. Nothing when it is damaged; throws when it cannot
/// be read.
std::optional<PrefMap> Read(const std::filesystem::path& file);

}  // namespace engine::PrefsFile
