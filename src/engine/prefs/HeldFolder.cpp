/*
 * Works on the entries of one folder through a descriptor held open from constructor to
 * destructor, so the names keep leading to the same folder even if its path is renamed or
 * replaced. `Read` and `OpenToAppend` open first and then examine the open descriptor, so what
 * they check is what they use. Most failures are thrown with the entry's name and the system's
 * reason, while a missing entry is often an ordinary answer.
 */
#include "engine/prefs/HeldFolder.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

/// Never through a link, never waiting on a FIFO or a device, never handed on to a program that the game starts.
constexpr int kOpenFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;

// The default argument reads `errno` at the call, before the formatting can change it.
[[noreturn]] void Fail(std::string_view name, int error = errno) {
    throw std::runtime_error(fmt::format("{}: {}", name, std::strerror(error)));
}

/// Closes the descriptor when it goes.
struct Descriptor {
    // May take the -1 of a failed open, so that the result can be wrapped first and checked
    // afterwards.
    explicit Descriptor(int number) : number(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) close(number);
    }
    // Passes ownership to the caller; the -1 left behind keeps the destructor from closing the
    // number.
    int Release() { return std::exchange(number, -1); }

    int number;
};

/// A regular file, or a failure that says what stands there instead.
void RequireRegular(std::string_view name, const struct stat& status) {
    if (S_ISREG(status.st_mode)) return;
    throw std::runtime_error(
        fmt::format("{} is {}", name, S_ISDIR(status.st_mode) ? "a folder, not a file" : "no regular file"));
}

}  // namespace

HeldFolder::HeldFolder(std::filesystem::path path)
    : mPath(std::move(path)), mNumber(open(mPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    // Carries the error code, unlike the text that `Fail` throws. The destructor does not run
    // after a throw from here, so the bad number is never closed.
    if (mNumber < 0) throw std::system_error(errno, std::generic_category());
    struct stat status {};
    fstat(mNumber, &status);
    // Device and inode together name the folder itself, whatever its path.
    mIdentity = {status.st_dev, status.st_ino};
}

HeldFolder::~HeldFolder() {
    close(mNumber);
}

bool HeldFolder::Lock() const {
    // Never waits, and is false only when the lock is held elsewhere. Any other failure, such as a
    // file system without locks, gives true. Closing the descriptor in the destructor releases the
    // lock.
    return flock(mNumber, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

HeldFolder::Kind HeldFolder::KindOf(std::string_view name) const {
    struct stat status {};
    // A `string_view` need not end in a zero, so the name is copied for the call. A link is
    // reported as itself, even if its target is gone.
    if (fstatat(mNumber, std::string(name).c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT) return Kind::Missing;
        Fail(name);
    }
    if (S_ISREG(status.st_mode)) return Kind::File;
    if (S_ISDIR(status.st_mode)) return Kind::Folder;
    return S_ISLNK(status.st_mode) ? Kind::Link : Kind::Other;
}

std::optional<HeldFolder::Identity> HeldFolder::IdentityOf(std::string_view name) const {
    struct stat status {};
    // For a link this is the identity of the link, not of its target.
    if (fstatat(mNumber, std::string(name).c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
        return Identity{status.st_dev, status.st_ino};
    }
    if (errno != ENOENT) Fail(name);
    return std::nullopt;
}

std::string HeldFolder::LinkTarget(std::string_view name) const {
    std::vector<char> target(PATH_MAX);
    // `readlinkat` writes no closing zero, so the length alone marks the end.
    const ssize_t length = readlinkat(mNumber, std::string(name).c_str(), target.data(), target.size());
    if (length < 0) Fail(name);
    return {target.data(), static_cast<std::size_t>(length)};
}

bool HeldFolder::LinkLeadsSomewhere(std::string_view name) const {
    struct stat status {};
    // Flags of 0 follow the link. Every failure counts as leading nowhere, a refused permission
    // included.
    return fstatat(mNumber, std::string(name).c_str(), &status, 0) == 0;
}

std::optional<std::pair<std::string, HeldFolder::Identity>> HeldFolder::Read(std::string_view name,
                                                                             std::size_t limit) const {
    Descriptor file(openat(mNumber, std::string(name).c_str(), O_RDONLY | kOpenFlags));
    if (file.number < 0) {
        if (errno == ENOENT) return std::nullopt;
        Fail(name);
    }
    struct stat status {};
    if (fstat(file.number, &status) != 0) Fail(name);
    RequireRegular(name, status);

    std::string bytes;
    char buffer[1 << 16];
    // Stops once the limit is passed, so a result longer than `limit` tells the caller that the
    // file is too big. With a limit of 100000, a large file read in full buffers ends at 131072
    // bytes. An interrupted read is simply repeated.
    for (ssize_t got; bytes.size() <= limit && (got = read(file.number, buffer, sizeof buffer)) != 0;) {
        if (got < 0 && errno != EINTR) Fail(name);
        if (got > 0) bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return std::pair(std::move(bytes), Identity{status.st_dev, status.st_ino});
}

HeldFolder::Identity HeldFolder::WriteNew(std::string_view name, std::string_view bytes) const {
    const std::string file(name);
    // `O_EXCL` makes an existing name fail. That failure is thrown outside the `try`, so the
    // cleanup below cannot delete a file that was there before.
    Descriptor written(openat(mNumber, file.c_str(), O_WRONLY | O_CREAT | O_EXCL | kOpenFlags, 0644));
    if (written.number < 0) Fail(name);
    try {
        // One `write` may take only part of the bytes, so the loop goes on from where it stopped.
        for (std::size_t done = 0; done < bytes.size();) {
            const ssize_t put = write(written.number, bytes.data() + done, bytes.size() - done);
            if (put < 0 && errno != EINTR) Fail(name);
            if (put > 0) done += static_cast<std::size_t>(put);
        }
        // The contents must reach the disk before the caller is told of success. The new name in
        // the folder is a matter for `Sync`.
        if (fsync(written.number) != 0) Fail(name);
        struct stat status {};
        if (fstat(written.number, &status) != 0) Fail(name);
        return {status.st_dev, status.st_ino};
    } catch (...) {
        // Leaves no half-written file behind under the name.
        unlinkat(mNumber, file.c_str(), 0);
        throw;
    }
}

int HeldFolder::OpenToAppend(std::string_view name) const {
    Descriptor file(openat(mNumber, std::string(name).c_str(), O_WRONLY | O_APPEND | O_CREAT | kOpenFlags, 0644));
    if (file.number < 0) Fail(name);
    struct stat status {};
    if (fstat(file.number, &status) != 0) Fail(name);
    RequireRegular(name, status);
    // The caller owns the descriptor from here and has to close it; on the failures above, `file`
    // closes it.
    return file.Release();
}

void HeldFolder::Rename(std::string_view from, std::string_view to) const {
    // A file already called `to` is replaced in one step, so others see either the old one or the
    // new one.
    if (renameat(mNumber, std::string(from).c_str(), mNumber, std::string(to).c_str()) != 0) Fail(from);
}

void HeldFolder::Remove(std::string_view name) const {
    // An entry that is already gone counts as removed. Folders are refused.
    if (unlinkat(mNumber, std::string(name).c_str(), 0) != 0 && errno != ENOENT) Fail(name);
}

std::string HeldFolder::SetAside(std::string_view name, std::string_view why) const {
    // With the name "a" and the reason "bad" it tries "a.bad-1", then "a.bad-2", until one is
    // free. Any other failure, such as a missing source, ends the loop by throwing.
    for (int number = 1;; ++number) {
        std::string aside = fmt::format("{}.{}-{}", name, why, number);
        // Nothing that another program set there meanwhile is replaced.
        if (renameat2(mNumber, std::string(name).c_str(), mNumber, aside.c_str(), RENAME_NOREPLACE) == 0) return aside;
        if (errno != EEXIST) Fail(name);
    }
}

std::string HeldFolder::FreeName(std::string_view name, std::string_view why) const {
    for (int number = 1;; ++number) {
        std::string free = fmt::format("{}.{}-{}", name, why, number);
        // Only looks and reserves nothing, so whoever creates the file must still be ready to find
        // the name taken, as `WriteNew` is.
        if (KindOf(free) == Kind::Missing) return free;
    }
}

void HeldFolder::Sync() const {
    // Makes new, renamed and removed names last through a crash, which syncing a file alone does
    // not promise. A failure is not reported.
    fsync(mNumber);
}

}  // namespace engine
