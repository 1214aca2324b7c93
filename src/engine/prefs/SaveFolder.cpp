#include "engine/prefs/SaveFolder.h"

#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSave = "prefs.sqlite";
constexpr const char* kSpare = "prefs.spare.sqlite";
constexpr const char* kDraft = "prefs.draft.sqlite";
/// What SQLite keeps beside a database while it is written: a journal is rolled back onto the file of that name, and
/// a log of changes is replayed onto it, even when the file is another one by then.
constexpr const char* kCompanions[] = {"-journal", "-wal", "-shm"};

fs::path Companion(const fs::path& file, const char* suffix) {
    return fs::path(file.string() + suffix);
}

/// Neither SQLite, which cannot open it, nor a rename, which cannot replace it, would say what is wrong.
void RefuseAFolderInPlaceOf(const fs::path& file) {
    if (fs::is_directory(file)) {
        throw SaveError(SaveFailure::SaveIsAFolder,
                        fmt::format("{} is a folder, not a save", file.filename().string()));
    }
}

/// The file's values; nothing when it is missing, or damaged, and then it is moved to a name that is still free,
/// with what SQLite keeps beside it.
std::optional<PrefMap> ReadOrSetAside(const fs::path& file) {
    if (!fs::exists(file)) return std::nullopt;
    RefuseAFolderInPlaceOf(file);
    if (auto values = PrefsFile::Read(file)) return values;

    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    }
    fs::rename(file, aside);
    for (const char* suffix : kCompanions) {
        if (fs::exists(Companion(file, suffix))) fs::rename(Companion(file, suffix), Companion(aside, suffix));
    }
    Log::Warning("A damaged save was set aside as {}", aside.string());
    return std::nullopt;
}

}  // namespace

/// An open folder, locked against other games unless the file system has no locks.
class SaveFolder::Descriptor {
public:
    explicit Descriptor(const fs::path& folder) : mNumber(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (mNumber < 0) throw std::system_error(errno, std::generic_category());
        struct stat status {};
        fstat(mNumber, &status);
        mIdentity = {status.st_dev, status.st_ino};
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(mNumber); }

    int Number() const { return mNumber; }
    bool IsSameFolder(const Descriptor& other) const { return mIdentity == other.mIdentity; }

    /// The system drops the lock with the process, however that ends. A file system without locks is no reason to
    /// stop.
    void Lock() const {
        if (flock(mNumber, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            throw SaveError(SaveFailure::FolderTaken, "another game is already running on it");
        }
    }

private:
    int mNumber;
    std::pair<dev_t, ino_t> mIdentity;
};

SaveFolder::SaveFolder(fs::path folder) : mFolder(std::move(folder)) {
    const auto unusable = [this](std::string_view reason) {
        return std::runtime_error(fmt::format("cannot use the save folder {}: {}", mFolder.string(), reason));
    };
    try {
        Lock();
        CheckWritable();
        Open();
        Replace(kSpare, mStored);
    } catch (const std::system_error& error) {
        throw unusable(error.code().message());
    } catch (const std::runtime_error& error) {
        throw unusable(error.what());
    }
}

SaveFolder::~SaveFolder() {
    TryToStore(kSpare);
}

void SaveFolder::Commit(const PrefMap& values) {
    KeepHold();
    Replace(kSave, values);
    mStored = values;
}

void SaveFolder::Lock() {
    fs::create_directories(mFolder);
    mLockedFolder = std::make_unique<Descriptor>(mFolder);
    mLockedFolder->Lock();
}

void SaveFolder::KeepHold() {
    std::unique_ptr<Descriptor> now;
    try {
        now = std::make_unique<Descriptor>(mFolder);
    } catch (const std::system_error& error) {
        if (error.code() != std::errc::no_such_file_or_directory) throw;
        throw SaveError(SaveFailure::FolderGone, fmt::format("the folder {} is gone", mFolder.string()));
    }
    if (now->IsSameFolder(*mLockedFolder)) return;
    // Made again while the game played: it is this game's only if no other game has taken it meanwhile.
    now->Lock();
    mLockedFolder = std::move(now);
}

void SaveFolder::Open() {
    const bool played = fs::exists(mFolder / kSave) || fs::exists(mFolder / kSpare);
    if (auto values = ReadOrSetAside(mFolder / kSave)) {
        mStored = std::move(*values);
        return;
    }
    const auto spare = ReadOrSetAside(mFolder / kSpare);
    if (played) mRecovery = spare ? SaveRecovery::FromSpare : SaveRecovery::StartedAfresh;
    if (!spare) return Commit({});

    mStored = *spare;
    Replace(kSave, mStored);
}

void SaveFolder::CheckWritable() const {
    WriteDraft({});
    fs::remove(mFolder / kDraft);
}

void SaveFolder::Replace(const char* name, const PrefMap& values) const {
    const fs::path file = mFolder / name;
    RefuseAFolderInPlaceOf(file);
    WriteDraft(values);
    // Before the new file has the name, so that nothing of the old one is ever replayed onto it. A kill in between
    // costs only what the other program was writing: the old file may then be found damaged, and the spare is used.
    for (const char* suffix : kCompanions) fs::remove(Companion(file, suffix));
    fs::rename(mFolder / kDraft, file);
    fsync(mLockedFolder->Number());
}

void SaveFolder::WriteDraft(const PrefMap& values) const {
    const fs::path draft = mFolder / kDraft;
    fs::remove(draft);
    try {
        PrefsFile::Write(draft, values);
    } catch (const std::exception&) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw;
    }
}

void SaveFolder::TryToStore(const char* name) {
    try {
        KeepHold();
        Replace(name, mStored);
    } catch (const std::exception& failure) {
        Log::Warning("{} could not be refreshed: {}", name, failure.what());
    }
}

}  // namespace engine
