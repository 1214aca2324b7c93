#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <sys/types.h>

namespace engine {

/// A folder held open, so that each of its files is reached through the folder that was found, whatever its path leads
/// to later. Nothing in it is followed, and nothing is opened that could keep the game waiting, such as a FIFO: only
/// regular files of the folder itself are read or written.
///
/// A failure throws a `std::runtime_error` that names the file.
class HeldFolder {
public:
    /// What stands at a name; a link is a link, wherever it leads.
    enum class Kind { Missing, File, Folder, Link, Other };
    using Identity = std::pair<dev_t, ino_t>;

    /// Throws a `std::system_error` when the path leads to no folder that can be opened.
    explicit HeldFolder(std::filesystem::path path);
    HeldFolder(const HeldFolder&) = delete;
    HeldFolder& operator=(const HeldFolder&) = delete;
    ~HeldFolder();

    const std::filesystem::path& Path() const { return mPath; }
    bool IsSameFolder(const HeldFolder& other) const { return mIdentity == other.mIdentity; }
    /// The system drops the lock with the process, however that ends. False when another process holds it; a file
    /// system without locks counts as held.
    bool Lock() const;

    Kind KindOf(std::string_view name) const;
    /// Of whatever stands at the name, a link included; nothing when the name is free.
    std::optional<Identity> IdentityOf(std::string_view name) const;
    /// Where a link leads.
    std::string LinkTarget(std::string_view name) const;
    /// Whether a link leads to something that is there, as far as looking at it tells; nothing is opened.
    bool LinkLeadsSomewhere(std::string_view name) const;

    /// A regular file, with the identity of what was read; nothing when the name is free. Of a file larger than
    /// `limit`, only its first `limit + 1` bytes are read.
    std::optional<std::pair<std::string, Identity>> Read(std::string_view name, std::size_t limit) const;
    /// Makes a file of a name that is free, and waits until it is on the disk. What is left of a file that failed is
    /// removed.
    Identity WriteNew(std::string_view name, std::string_view bytes) const;
    /// A regular file to add to; made when the name is free. Its descriptor is the caller's to close.
    int OpenToAppend(std::string_view name) const;

    void Rename(std::string_view from, std::string_view to) const;
    /// A file, a link or anything else but a folder; nothing is followed.
    void Remove(std::string_view name) const;
    /// Renames whatever stands at the name to `NAME.WHY-N`, the first number that is free, and gives that name.
    std::string SetAside(std::string_view name, std::string_view why) const;
    /// `NAME.WHY-N` for the first number at which it is free.
    std::string FreeName(std::string_view name, std::string_view why) const;
    /// Waits until what was renamed and removed is on the disk.
    void Sync() const;

private:
    std::filesystem::path mPath;
    int mNumber;
    Identity mIdentity;
};

}  // namespace engine
