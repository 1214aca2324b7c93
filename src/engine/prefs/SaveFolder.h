#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "engine/prefs/HeldFolder.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsFile.h"

namespace engine {

/// Preferences in a folder, as the SQLite file `prefs.sqlite` with a spare copy beside it.
///
/// The folder is held open from the start, and every file in it is reached through it. A commit writes a whole new
/// file and renames it over the old one, so a kill at any instant leaves a completed commit. Only what the game wrote
/// is replaced: a save that another program put in its place, or a folder at the path that is not the one held and
/// holds a save, stops the saving, and is kept as it is. What SQLite keeps beside a file (a journal, or a log of
/// changes) is never applied: at the start it is set aside with a copy of the file it was found with, and in play it
/// goes before the new file takes the name. The spare is a copy of the save read back whole, refreshed on opening, on
/// closing and at least every ten minutes of play. A damaged file is set aside, never deleted, and play goes on from
/// the spare. A folder that cannot be written is refused on opening, whether it holds a save or not, since every save
/// of the run would fail.
class SaveFolder final : public PrefsStorage {
public:
    /// Seconds of play, for refreshing the spare.
    using Clock = std::function<double()>;

    /// Makes the folder when it is missing. Throws when it cannot be used or written, or when another game holds it.
    explicit SaveFolder(std::filesystem::path folder, Clock clock = {});
    ~SaveFolder() override;

    PrefMap Load() override { return mStored; }
    void Commit(const PrefMap& values) override;
    SaveRecovery Recovery() const override { return mRecovery; }
    std::shared_ptr<const HeldFolder> Folder() const override { return mHeld; }
    std::filesystem::path KeptUnapplied() const override { return mKeptUnapplied; }

private:
    /// What the game last wrote at a name, or read there at the start: only that may be replaced.
    struct Written {
        HeldFolder::Identity identity;
        std::string stamp;
    };

    void Lock();
    /// A game writes only into the folder whose lock it holds. Throws when the folder is gone, has been made again
    /// and another game holds the new one, or holds another save.
    void KeepHold();
    /// Throws, and stops saving, when what stands at the name is not what this game wrote there.
    void KeepOwn(const char* name);
    [[noreturn]] void Stop();
    /// By writing a file, since what the rights say holds neither for root, nor for access lists, nor for a full disk.
    /// A folder that fails it keeps its save and spare as they were.
    void CheckWritable() const;
    void Open();
    /// What is not a file where the save is expected refuses the start: it may be the player's save kept elsewhere.
    void RefuseWhatIsNoSave(const char* name) const;
    /// The file's contents; nothing when it is missing or damaged, and then it is set aside.
    std::optional<PrefsFile::Contents> ReadOrSetAside(const char* name);
    void SetAsideWhatLiesBeside(const char* name, std::string_view bytes);
    /// Whether what lies beside the file at the suffix would have changed it, had SQLite opened the file.
    bool WouldChange(const char* name, const char* suffix) const;
    void ClearDraft() const;
    void ClearWhatLiesBeside(const char* name) const;
    void Replace(const char* name, std::string_view bytes, std::string stamp);
    void RefreshSpare();
    /// For a second copy of what the folder holds already, so a failure loses nothing.
    void TryToRefreshSpare();
    std::string NextStamp();

    std::filesystem::path mFolder;
    Clock mClock;
    std::shared_ptr<HeldFolder> mHeld;
    std::map<std::string, Written, std::less<>> mWritten;
    PrefMap mStored;
    SaveRecovery mRecovery = SaveRecovery::NotNeeded;
    std::filesystem::path mKeptUnapplied;
    std::string mRun;  ///< Tells this run's writes from those of any other.
    long mWrites = 0;
    double mSpareAt = 0;
    bool mStopped = false;
};

}  // namespace engine
