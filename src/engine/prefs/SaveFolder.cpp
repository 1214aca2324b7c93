#include "engine/prefs/SaveFolder.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSave = "prefs.sqlite";
constexpr const char* kSpare = "prefs.spare.sqlite";
constexpr const char* kDraft = "prefs.draft.sqlite";

/// The file's values; nothing when it is missing, or damaged, and then it is moved to a name that is still free.
std::optional<PrefMap> ReadOrSetAside(const fs::path& file) {
    if (!fs::exists(file)) return std::nullopt;
    if (auto values = PrefsFile::Read(file)) return values;

    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    }
    fs::rename(file, aside);
    Log::Warning("A damaged save was set aside as {}", aside.string());
    return std::nullopt;
}

}  // namespace

class SaveFolder::Descriptor {
public:
    explicit Descriptor(const fs::path& folder) : mNumber(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (mNumber < 0) throw std::system_error(errno, std::generic_category());
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(mNumber); }

    int Number() const { return mNumber; }

private:
    int mNumber;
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
    Replace(kSave, values);
    mStored = values;
}

void SaveFolder::Lock() {
    fs::create_directories(mFolder);
    mLockedFolder = std::make_unique<Descriptor>(mFolder);
    // The system drops the lock with the process, however that ends. A file system without locks is no reason to stop.
    if (flock(mLockedFolder->Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error("another game is already running on it");
    }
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
    WriteDraft(values);
    fs::rename(mFolder / kDraft, mFolder / name);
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

void SaveFolder::TryToStore(const char* name) const {
    try {
        Replace(name, mStored);
    } catch (const std::exception& failure) {
        Log::Warning("{} could not be refreshed: {}", name, failure.what());
    }
}

}  // namespace engine
