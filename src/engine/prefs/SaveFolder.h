#pragma once

#include <filesystem>
#include <memory>

#include "engine/prefs/Prefs.h"

namespace engine {

/// Preferences in a folder, as the SQLite file `prefs.sqlite` with a spare copy beside it.
///
/// A commit writes a whole new file and renames it over the old one, so a kill at any instant leaves a completed
/// commit. What SQLite keeps beside the file being replaced (a journal, or a log of changes, as another program may
/// leave it) goes first, so that SQLite never replays it onto the new file. The spare is refreshed on opening and on
/// closing. A damaged file is set aside, never deleted, and play goes on from the spare. A folder that cannot be
/// written is refused on opening, whether it holds a save or not, since every save of the run would fail.
class SaveFolder final : public PrefsStorage {
public:
    /// Makes the folder when it is missing. Throws when it cannot be used or written, or when another game holds it.
    explicit SaveFolder(std::filesystem::path folder);
    ~SaveFolder() override;

    PrefMap Load() override { return mStored; }
    void Commit(const PrefMap& values) override;
    SaveRecovery Recovery() const override { return mRecovery; }

private:
    class Descriptor;

    void Lock();
    /// A game writes only into the folder whose lock it holds. Throws when the folder is gone, or has been made again
    /// and another game holds the new one.
    void KeepHold();
    /// By writing a file, since what the rights say holds neither for root, nor for access lists, nor for a full disk.
    /// A folder that fails it keeps its save and spare as they were.
    void CheckWritable() const;
    void Open();
    void Replace(const char* name, const PrefMap& values) const;
    /// Leaves no half-written draft behind.
    void WriteDraft(const PrefMap& values) const;
    /// For a second copy of what the folder holds already, so a failure loses nothing.
    void TryToStore(const char* name);

    std::filesystem::path mFolder;
    std::unique_ptr<Descriptor> mLockedFolder;
    PrefMap mStored;
    SaveRecovery mRecovery = SaveRecovery::NotNeeded;
};

}  // namespace engine
