/*
 * Keeps the run's preferences in a map in memory, filled from the storage when the store is built
 * and handed back whole by a flush. Lookups and edits touch only that map. An edit marks it
 * changed, and a commit that throws leaves the mark standing, so a later flush carries the same
 * changes.
 */
#include "engine/prefs/Prefs.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Runtime.h"

namespace engine {

using std::chrono::days;

Prefs& Prefs::Current() {
    return RunLocal<Prefs>();
}

// The save time starts at the present, so before a first commit the loss told at quitting counts
// from here.
Prefs::Prefs() : mSavedAt(Time::WallClock()) {
    if (const auto& open = Runtime::Current().Setup().prefsStorage) mStorage = open();
    if (mStorage) mValues = mStorage->Load();
}

std::optional<int> Prefs::FindInt(std::string_view key) const {
    return ExactInteger<int>(Find(key));
}

std::optional<float> Prefs::FindFloat(std::string_view key) const {
    const PrefValue* value = Find(key);
    if (const auto* whole = std::get_if<std::int64_t>(value)) return static_cast<float>(*whole);
    const auto* real = std::get_if<double>(value);
    // Written as a negation so that NaN is refused along with what is too large: 1e39 gives
    // nothing, as a float ends near 3.4e38.
    if (!real || !(std::abs(*real) <= std::numeric_limits<float>::max())) return std::nullopt;
    return static_cast<float>(*real);
}

std::optional<std::string> Prefs::FindString(std::string_view key) const {
    const auto* value = std::get_if<std::string>(Find(key));
    return value ? std::optional(*value) : std::nullopt;
}

const PrefValue* Prefs::Find(std::string_view key) const {
    const auto entry = mValues.find(key);
    return entry == mValues.end() ? nullptr : &entry->second;
}

void Prefs::Delete(std::string_view key) {
    // Erasing an absent key must not clear the mark of an earlier edit, hence `|=`.
    mChanged |= mValues.erase(std::string(key)) > 0;
}

void Prefs::DeleteAll() {
    mValues.clear();
    mChanged = true;
}

void Prefs::Flush() {
    if (!mStorage || !mChanged) return;
    try {
        mStorage->Commit(mValues);
        mChanged = false;
        mFlushFailure.reset();
        mSavedAt = Time::WallClock();
    } catch (const std::exception& failure) {
        const auto* known = dynamic_cast<const SaveError*>(&failure);
        // Read before the cause is overwritten below; a success resets only the message, so the
        // cause alone could be stale.
        const bool stoppedBefore = mFlushFailure && mFlushFailureCause == SaveFailure::AnotherSave;
        mFlushFailureCause = known ? known->cause : SaveFailure::Unwritable;
        mFlushFailure = failure.what();
        // Nothing tries again once the game quits: that is told once, by `FlushAtQuit`.
        if (Runtime::Current().HasQuit()) return;
        if (mFlushFailureCause == SaveFailure::AnotherSave) {
            if (!stoppedBefore)
                Log::Error("The game saves no more, so as not to write over what it did not write: {}", failure.what());
        } else {
            Log::Error("The game could not be saved, and will try again: {}", failure.what());
        }
    }
}

void Prefs::FlushAtQuit() {
    Flush();
    if (!mFlushFailure) return;
    // Taking off the whole days leaves the time of day: 14:05:09.7 is told as 14:05:09.
    const std::chrono::hh_mm_ss since(std::chrono::floor<std::chrono::seconds>(mSavedAt - floor<days>(mSavedAt)));
    Log::Error("The game quits unsaved: what was played since {:02}:{:02}:{:02} could not be saved in {}: {}",
               since.hours().count(), since.minutes().count(), since.seconds().count(),
               Runtime::Current().Setup().saveFolder.string(), *mFlushFailure);
}

FolderSource Prefs::Folder() const {
    // Held weakly, so a source that is kept does not prolong the storage's life.
    return [storage = std::weak_ptr(mStorage)]() -> std::shared_ptr<const HeldFolder> {
        const auto held = storage.lock();
        return held ? held->Folder() : nullptr;
    };
}

void Prefs::Set(std::string_view key, PrefValue value) {
    if (const auto entry = mValues.find(key); entry != mValues.end()) {
        entry->second = std::move(value);
    } else {
        mValues.emplace(key, std::move(value));
    }
    // Set even when the new value equals the old.
    mChanged = true;
}

}  // namespace engine
