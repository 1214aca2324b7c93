#pragma once

#include <filesystem>
#include <optional>

#include "engine/prefs/Prefs.h"

/// The save's form on disk: an SQLite file with the one table `prefs(key TEXT PRIMARY KEY, value)`.
namespace engine::PrefsFile {

/// Nothing when the file is damaged. Throws when it cannot be read at all, which says nothing about its contents.
std::optional<PrefMap> Read(const std::filesystem::path& file);

/// Writes a file that does not exist yet, and waits until it is on the disk. Throws when it cannot.
void Write(const std::filesystem::path& file, const PrefMap& values);

}  // namespace engine::PrefsFile
