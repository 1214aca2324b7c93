/*
 * Finds content files by resource path, reads them whole and keeps what became of each load for
 * the run. The typed templates of the header pass `detail::Load` a loader; it looks in the cache
 * first, and otherwise calls `Read` and hands the bytes to that loader. The asset, the absence of
 * a file or the `ContentError` is then stored, so a repeated request gets the same answer without
 * the disk.
 */
#include "engine/assets/Resources.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>

#include "engine/core/Runtime.h"
#include "engine/core/Strings.h"

namespace engine::Resources {
namespace {

namespace fs = std::filesystem;

struct Cache {
    struct Entry {
        std::shared_ptr<const void> asset;
        bool loading = false;
        /// Why the file could not be loaded: a file that fails is read once a run, however often it is included.
        std::optional<ContentError> failure;
    };
    // Keyed by loader first, so a path asked for through two loaders has an entry for each.
    // `std::less<>` allows a lookup by `string_view` without building a string.
    std::map<detail::Loader, std::map<std::string, Entry, std::less<>>> entries;
};

/// Paths come from tables and saves too, and must not lead out of the content folder.
bool StaysInside(std::string_view path) {
    // Whole parts are compared: "a/../b" is refused, while "a..b" passes.
    return !path.starts_with('/') && path.find('\0') == std::string_view::npos &&
           std::ranges::count(Split(path, "/"), "..") == 0;
}

const fs::path& ContentFolder() {
    return Runtime::Current().Setup().contentFolder;
}

}  // namespace

std::optional<ResourceFile> Read(std::string_view path, std::string_view extension, std::size_t largest) {
    const std::string fileName = fmt::format("{}{}", path, extension);
    const fs::path file = ContentFolder() / fileName;
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (!StaysInside(path) || !fs::exists(status)) return std::nullopt;
    const auto unreadable = [&](std::string_view why) {
        return ContentError(fmt::format("{} cannot be read: {}", fileName, why));
    };
    if (fs::is_directory(status)) throw unreadable("it is a folder");
    if (!fs::is_regular_file(status)) throw unreadable("it is not a plain file");
    // The size is weighed before the file is read and again as it is, for a file that grows meanwhile.
    const auto tooLarge = [&] {
        return ContentError(fmt::format("{}: it is larger than {}", fileName, SizeText(largest)));
    };
    // On failure `file_size` returns the largest possible number, so `error` has to be ruled out
    // before the size counts as too large.
    if (fs::file_size(file, error) > largest && !error) throw tooLarge();

    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw unreadable(std::strerror(errno));
    std::string bytes;
    std::array<char, 1 << 16> chunk{};
    // The last read usually comes up short and fails the stream, yet `gcount` still tells of its
    // bytes: 70,000 bytes arrive as 65,536 and then 4,464.
    while (stream.read(chunk.data(), chunk.size()) || stream.gcount() > 0) {
        bytes.append(chunk.data(), stream.gcount());
        if (bytes.size() > largest) throw tooLarge();
    }
    if (stream.bad()) throw unreadable(std::strerror(errno));
    return ResourceFile{std::string(path), fileName, std::move(bytes)};
}

bool Exists(std::string_view path, std::string_view extension) {
    std::error_code error;
    return StaysInside(path) && fs::exists(ContentFolder() / fmt::format("{}{}", path, extension), error);
}

std::string SizeText(std::size_t bytes) {
    // Only exact multiples move up a unit: 8 << 20 is "8 MB", but 1536 stays "1536 bytes".
    if (bytes >= 1 << 20 && bytes % (1 << 20) == 0) return fmt::format("{} MB", bytes >> 20);
    if (bytes >= 1 << 10 && bytes % (1 << 10) == 0) return fmt::format("{} KB", bytes >> 10);
    return fmt::format("{} bytes", bytes);
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    std::vector<std::string> paths;
    std::error_code missing;
    // With an error code given, a folder that does not exist yields an empty list instead of an
    // exception.
    for (const auto& entry : fs::recursive_directory_iterator(ContentFolder() / folder, missing)) {
        if (entry.path().extension() != extension) continue;
        // Relative to the content folder and not to `folder`, so that each result can be passed to
        // `Load` as it is.
        paths.push_back(entry.path().lexically_relative(ContentFolder()).replace_extension().generic_string());
    }
    std::ranges::sort(paths);
    return paths;
}

bool HasFolder(std::string_view path) {
    std::error_code error;
    return !path.empty() && StaysInside(path) && fs::is_directory(ContentFolder() / path, error);
}

namespace detail {

std::shared_ptr<const void> Load(std::string_view path, std::string_view extension, std::size_t largest, Loader loader,
                                 StandIn standIn) {
    auto& entries = RunLocal<Cache>().entries[loader];
    if (const auto known = entries.find(path); known != entries.end()) {
        if (known->second.loading) throw ContentError(fmt::format("{}{}: it refers to itself", path, extension));
        if (known->second.failure) throw *known->second.failure;
        return known->second.asset;
    }

    // The entry goes in before the loader runs, so a file that includes itself, directly or
    // through others, meets `loading` instead of recursing forever. Loads nested in the loader may
    // add entries, which leaves map iterators valid.
    const auto entry = entries.emplace(path, Cache::Entry{.loading = true}).first;
    try {
        std::optional<ResourceFile> file;
        try {
            file = Read(path, extension, largest);
        } catch (const ContentError& error) {
            // Only an error from `Read` can be stood in for; one that the loader throws goes
            // straight to the outer handler.
            if (!standIn) throw;
            entry->second = {standIn(error)};
            return entry->second.asset;
        }
        // Assigning a whole new entry also clears `loading`. A missing file is kept as null.
        entry->second = {file ? loader(*file) : nullptr};
    } catch (const ContentError& error) {
        entry->second = {.failure = error};
        throw;
    } catch (...) {
        // Any other exception is not remembered, so the next request tries again. Left in place,
        // the entry would still be marked as loading and be reported as referring to itself.
        entries.erase(entry);
        throw;
    }
    return entry->second.asset;
}

void Report(const ContentError& error) {
    Log::ErrorOnce(error.what());
}

}  // namespace detail
}  // namespace engine::Resources
