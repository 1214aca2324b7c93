#include "engine/prefs/SaveFolder.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <system_error>
#include <utility>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Kind = HeldFolder::Kind;

constexpr const char* kSave = "prefs.sqlite";
constexpr const char* kSpare = "prefs.spare.sqlite";
constexpr const char* kDraft = "prefs.draft.sqlite";
/// What SQLite keeps beside a database while it is written: a journal is rolled back onto the file of that name, and
/// a log of changes is replayed onto it, even when the file is another one by then.
constexpr const char* kCompanions[] = {"-journal", "-wal", "-shm"};
constexpr double kSparePeriod = 600;  // Seconds.
/// Far beyond any save: a larger file is damaged, and is set aside without being read whole.
constexpr std::size_t kLargestSave = 64 << 20;

std::string Beside(std::string_view file, const char* suffix) {
    return fmt::format("{}{}", file, suffix);
}

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

SaveFolder::SaveFolder(fs::path folder, Clock clock)
    : mFolder(std::move(folder)), mClock(clock ? std::move(clock) : SteadySeconds) {
    std::random_device device;
    mRun = fmt::format("{:08x}{:08x}", device(), device());
    try {
        Lock();
        CheckWritable();
        Open();
        RefreshSpare();
        mSpareAt = mClock();
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("cannot use the save folder {}: {}", mFolder.string(), error.what()));
    }
}

SaveFolder::~SaveFolder() {
    TryToRefreshSpare();
}

void SaveFolder::Commit(const PrefMap& values) {
    KeepHold();
    KeepOwn(kSave);
    std::string stamp = NextStamp();
    const std::string bytes = PrefsFile::Serialise(values, stamp);
    Replace(kSave, bytes, std::move(stamp));
    mStored = values;
    if (mClock() - mSpareAt < kSparePeriod) return;
    TryToRefreshSpare();
    mSpareAt = mClock();
}

void SaveFolder::Lock() {
    try {
        fs::create_directories(mFolder);
        mHeld = std::make_shared<HeldFolder>(mFolder);
    } catch (const std::system_error& error) {
        throw std::runtime_error(error.code().message());
    }
    if (!mHeld->Lock()) throw SaveError(SaveFailure::FolderTaken, "another game is already running on it");
}

void SaveFolder::KeepHold() {
    if (mStopped) Stop();
    std::shared_ptr<HeldFolder> now;
    try {
        now = std::make_shared<HeldFolder>(mFolder);
    } catch (const std::system_error& error) {
        if (error.code() != std::errc::no_such_file_or_directory) throw;
        throw SaveError(SaveFailure::FolderGone, fmt::format("the folder {} is gone", mFolder.string()));
    }
    if (now->IsSameFolder(*mHeld)) return;
    // Made again while the game played: it is this game's only if no other game has taken it meanwhile, and nothing
    // was saved in it since.
    if (!now->Lock()) throw SaveError(SaveFailure::FolderTaken, "another game is already running on it");
    if (now->KindOf(kSave) != Kind::Missing || now->KindOf(kSpare) != Kind::Missing) Stop();
    mHeld = std::move(now);
    mWritten.clear();
}

void SaveFolder::KeepOwn(const char* name) {
    switch (mHeld->KindOf(name)) {
        case Kind::Missing: return;
        case Kind::File: break;
        case Kind::Folder: throw SaveError(SaveFailure::SaveIsAFolder, fmt::format("{} is a folder, not a save", name));
        default: Stop();
    }
    const auto found = mHeld->IdentityOf(name);
    if (!found) return;
    const auto written = mWritten.find(name);
    if (written == mWritten.end() || written->second.identity != *found) Stop();
    // The same file may have been written again in place, as a copy onto it does.
    auto read = mHeld->Read(name, kLargestSave);
    if (!read) return;
    const auto contents = PrefsFile::Parse(std::move(read->first));
    if (!contents) {
        Log::Warning("A damaged save was set aside as {}", (mFolder / mHeld->SetAside(name, "damaged")).string());
        return;
    }
    if (contents->stamp != written->second.stamp) Stop();
}

void SaveFolder::Stop() {
    mStopped = true;
    throw SaveError(SaveFailure::AnotherSave,
                    fmt::format("the save folder {} now holds another save", mFolder.string()));
}

void SaveFolder::Open() {
    RefuseWhatIsNoSave(kSave);
    RefuseWhatIsNoSave(kSpare);
    const bool played = mHeld->KindOf(kSave) != Kind::Missing || mHeld->KindOf(kSpare) != Kind::Missing;
    if (auto contents = ReadOrSetAside(kSave)) {
        mStored = std::move(contents->values);
        return;
    }
    auto spare = ReadOrSetAside(kSpare);
    if (played) mRecovery = spare ? SaveRecovery::FromSpare : SaveRecovery::StartedAfresh;
    mStored = spare ? std::move(spare->values) : PrefMap();
    std::string stamp = NextStamp();
    const std::string bytes = PrefsFile::Serialise(mStored, stamp);
    Replace(kSave, bytes, std::move(stamp));
}

void SaveFolder::RefuseWhatIsNoSave(const char* name) const {
    switch (mHeld->KindOf(name)) {
        case Kind::Folder: throw SaveError(SaveFailure::SaveIsAFolder, fmt::format("{} is a folder, not a save", name));
        case Kind::Link: {
            const std::string target = mHeld->LinkTarget(name);
            if (!mHeld->LinkLeadsSomewhere(name)) {
                throw std::runtime_error(
                    fmt::format("{} is a link to {}, which leads nowhere; is its drive there?", name, target));
            }
            throw std::runtime_error(
                fmt::format("{} is a link to {}; the save is kept in the folder itself, so put "
                            "the file there in place of the link",
                            name, target));
        }
        default: return;
    }
}

std::optional<PrefsFile::Contents> SaveFolder::ReadOrSetAside(const char* name) {
    const Kind kind = mHeld->KindOf(name);
    if (kind == Kind::Missing) return std::nullopt;
    if (kind != Kind::File) {
        Log::Warning("{} was no file, and was set aside as {}", name,
                     (mFolder / mHeld->SetAside(name, "not-a-file")).string());
        return std::nullopt;
    }
    auto [bytes, identity] = mHeld->Read(name, kLargestSave).value();
    SetAsideWhatLiesBeside(name, bytes);
    if (auto contents = PrefsFile::Parse(bytes)) {
        mWritten[name] = {identity, contents->stamp};
        return contents;
    }
    const std::string aside = mHeld->SetAside(name, "damaged");
    // What lay beside it went with the copy that was set aside, so the name is free for the new file.
    Log::Warning("A damaged save was set aside as {}", (mFolder / aside).string());
    return std::nullopt;
}

bool SaveFolder::WouldChange(const char* name, const char* suffix) const {
    const std::string companion = Beside(name, suffix);
    // Nothing but a file is opened; whatever else stands there is set aside as it is.
    if (mHeld->KindOf(companion) != Kind::File) return false;
    const auto read = mHeld->Read(companion, kLargestSave);
    return read && (read->first.size() > kLargestSave || PrefsFile::WouldChange(suffix, read->first));
}

void SaveFolder::SetAsideWhatLiesBeside(const char* name, std::string_view bytes) {
    std::vector<const char*> found;
    for (const char* suffix : kCompanions) {
        if (mHeld->KindOf(Beside(name, suffix)) != Kind::Missing) found.push_back(suffix);
    }
    if (found.empty()) return;
    const bool wouldChange = std::ranges::any_of(found, [&](const char* suffix) { return WouldChange(name, suffix); });
    const std::string aside = mHeld->FreeName(name, "found");
    mHeld->WriteNew(aside, bytes);
    for (const char* suffix : found) mHeld->Rename(Beside(name, suffix), Beside(aside, suffix));
    mHeld->Sync();
    if (wouldChange) mKeptUnapplied = mFolder / aside;
    Log::Warning("{} was read alone; what lay beside it ({}) was set aside unapplied, with a copy of it, as {}", name,
                 fmt::join(found, ", "), (mFolder / aside).string());
}

void SaveFolder::CheckWritable() const {
    ClearDraft();
    mHeld->WriteNew(kDraft, PrefsFile::Serialise({}, {}));
    mHeld->Remove(kDraft);
}

void SaveFolder::ClearDraft() const {
    switch (mHeld->KindOf(kDraft)) {
        case Kind::Missing: return;
        // What a kill left of this game's own.
        case Kind::File: return mHeld->Remove(kDraft);
        default:
            Log::Warning("{} was no file, and was set aside as {}", kDraft,
                         (mFolder / mHeld->SetAside(kDraft, "not-a-file")).string());
    }
}

void SaveFolder::ClearWhatLiesBeside(const char* name) const {
    for (const char* suffix : kCompanions) {
        const std::string companion = Beside(name, suffix);
        switch (mHeld->KindOf(companion)) {
            case Kind::Missing: break;
            case Kind::File: mHeld->Remove(companion); break;
            default:
                Log::Warning("{} was no file, and was set aside as {}", companion,
                             (mFolder / mHeld->SetAside(companion, "not-a-file")).string());
        }
    }
}

void SaveFolder::Replace(const char* name, std::string_view bytes, std::string stamp) {
    const Kind kind = mHeld->KindOf(name);
    if (kind == Kind::Folder) {
        throw SaveError(SaveFailure::SaveIsAFolder, fmt::format("{} is a folder, not a save", name));
    }
    if (kind == Kind::Other) {
        Log::Warning("{} was no file, and was set aside as {}", name,
                     (mFolder / mHeld->SetAside(name, "not-a-file")).string());
    }
    ClearDraft();
    const HeldFolder::Identity written = mHeld->WriteNew(kDraft, bytes);
    // Before the new file has the name, so that nothing of the old one is ever replayed onto it. A kill in between
    // costs only what the other program was writing: the old file may then be found damaged, and the spare is used.
    ClearWhatLiesBeside(name);
    mHeld->Rename(kDraft, name);
    mHeld->Sync();
    mWritten[name] = {written, std::move(stamp)};
}

void SaveFolder::RefreshSpare() {
    const auto read = mHeld->Read(kSave, kLargestSave);
    const auto contents = read ? PrefsFile::Parse(read->first) : std::nullopt;
    const auto written = mWritten.find(kSave);
    if (!contents || contents->values != mStored || written == mWritten.end() ||
        read->second != written->second.identity) {
        throw std::runtime_error(fmt::format("{} does not read back as it was written", kSave));
    }
    Replace(kSpare, read->first, contents->stamp);
}

void SaveFolder::TryToRefreshSpare() {
    // The folder holds another save, whose spare may be the only copy left of it; the stop has been told already.
    if (mStopped) return;
    try {
        KeepHold();
        KeepOwn(kSave);
        KeepOwn(kSpare);
        RefreshSpare();
    } catch (const std::exception& failure) {
        Log::Warning("{} could not be refreshed: {}", kSpare, failure.what());
    }
}

std::string SaveFolder::NextStamp() {
    return fmt::format("{}-{}", mRun, ++mWrites);
}

}  // namespace engine
