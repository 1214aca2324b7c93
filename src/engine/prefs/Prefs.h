#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "engine/core/Time.h"

namespace engine {

class HeldFolder;

using PrefValue = std::variant<std::int64_t, double, std::string>;
using PrefMap = std::map<std::string, PrefValue, std::less<>>;
/// Gives the folder that the save holds at the moment of asking, which changes when a folder made again is taken
/// anew; null when there is none.
using FolderSource = std::function<std::shared_ptr<const HeldFolder>()>;

/// What became of a save that was found damaged at the start. The player should be told.
enum class SaveRecovery { NotNeeded, FromSpare, StartedAfresh };

/// A stored number as an integer of that type, when it is one exactly: a save edited by hand holds whatever its editor
/// typed, an integer or a real. Nothing for a text, a fraction, a number beyond the type's range, or NaN.
template <std::integral Int>
std::optional<Int> ExactInteger(const PrefValue* value) {
    if (const auto* whole = std::get_if<std::int64_t>(value)) {
        return std::in_range<Int>(*whole) ? std::optional(static_cast<Int>(*whole)) : std::nullopt;
    }
    const auto* real = std::get_if<double>(value);
    // The lowest integer is a power of two, so exact as a double; NaN fails every comparison.
    constexpr double kBound = -static_cast<double>(std::numeric_limits<Int>::min());
    if (!real || *real != std::trunc(*real) || !(*real >= -kBound && *real < kBound)) return std::nullopt;
    return static_cast<Int>(*real);
}

/// Why a save failed, as far as it tells the player what to do about it.
/// `AnotherSave` is for good: the game saves no more, so that it never writes over a save that it did not write.
enum class SaveFailure { Unwritable, FolderGone, SaveIsAFolder, FolderTaken, AnotherSave };

/// A commit that failed for a cause that the player can be told of.
struct SaveError : std::runtime_error {
    SaveError(SaveFailure cause, const std::string& reason) : std::runtime_error(reason), cause(cause) {}

    SaveFailure cause;
};

/// Where preferences outlive a run.
class PrefsStorage {
public:
    virtual ~PrefsStorage() = default;

    virtual PrefMap Load() = 0;
    /// Replaces what is stored, all of it or none. Throws when it cannot.
    virtual void Commit(const PrefMap& values) = 0;
    virtual SaveRecovery Recovery() const { return SaveRecovery::NotNeeded; }
    /// The copy of the save that was kept at the start with what lay beside it, unapplied, when that would have changed
    /// the save; empty when nothing would have. The player should be told.
    virtual std::filesystem::path KeptUnapplied() const { return {}; }
    /// Where the run may keep files of its own beside the save; null when it has no folder.
    virtual std::shared_ptr<const HeldFolder> Folder() const { return nullptr; }
};

/// The run's key-value store. Writes stay in memory until `Flush` commits them together.
/// An entry of another kind than the one asked for reads as absent. A number is one kind, whether it is stored as an
/// integer or a real: a save edited by hand holds whatever its editor typed.
class Prefs {
public:
    static Prefs& Current();

    Prefs();

    /// A whole number within the range of an `int`.
    std::optional<int> FindInt(std::string_view key) const;
    /// A number within the range of a `float`.
    std::optional<float> FindFloat(std::string_view key) const;
    std::optional<std::string> FindString(std::string_view key) const;
    /// The entry, whatever its kind, or null.
    const PrefValue* Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }

    void SetInt(std::string_view key, int value) { Set(key, std::int64_t{value}); }
    void SetFloat(std::string_view key, float value) { Set(key, double{value}); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void Delete(std::string_view key);
    void DeleteAll();

    /// A failure is logged and loses nothing: the next flush carries the changes.
    void Flush();
    /// The last chance: a failure says what is lost, and stays in `FlushFailure`.
    void FlushAtQuit();
    /// Why the latest flush failed, until one succeeds. The player should be told.
    const std::optional<std::string>& FlushFailure() const { return mFlushFailure; }
    SaveFailure FlushFailureCause() const { return mFlushFailureCause; }
    /// Of the wall clock: what was played since then is not on the disk yet.
    LocalTime SavedAt() const { return mSavedAt; }

    /// False when nothing outlives the run, as when the save folder was refused: then nothing may be written there.
    bool IsKept() const { return mStorage != nullptr; }
    SaveRecovery Recovery() const { return mStorage ? mStorage->Recovery() : SaveRecovery::NotNeeded; }
    std::filesystem::path KeptUnapplied() const {
        return mStorage ? mStorage->KeptUnapplied() : std::filesystem::path();
    }
    /// Outlives neither the store nor its folder: once they are gone, it gives null.
    FolderSource Folder() const;

private:
    void Set(std::string_view key, PrefValue value);

    std::shared_ptr<PrefsStorage> mStorage;
    PrefMap mValues;
    bool mChanged = false;
    std::optional<std::string> mFlushFailure;
    SaveFailure mFlushFailureCause = SaveFailure::Unwritable;
    LocalTime mSavedAt;
};

}  // namespace engine
