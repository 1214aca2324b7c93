#include "engine/assets/Resources.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Runtime.h"
#include "engine/core/Strings.h"

namespace engine::Resources {
namespace {

namespace fs = std::filesystem;

struct Cache {
    struct Entry {
        std::shared_ptr<const void> asset;
        bool loading = false;
    };
    std::map<detail::Loader, std::map<std::string, Entry, std::less<>>> entries;
};

/// Paths come from tables and saves too, and must not lead out of the content folder.
bool StaysInside(std::string_view path) {
    return !path.starts_with('/') && path.find('\0') == std::string_view::npos &&
           std::ranges::count(Split(path, "/"), "..") == 0;
}

const fs::path& ContentFolder() {
    return Runtime::Current().Setup().contentFolder;
}

}  // namespace

std::optional<ResourceFile> Read(std::string_view path, std::string_view extension) {
    const std::string fileName = fmt::format("{}{}", path, extension);
    const fs::path file = ContentFolder() / fileName;
    std::error_code error;
    if (!StaysInside(path) || !fs::is_regular_file(file, error)) return std::nullopt;

    const std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return ResourceFile{std::string(path), fileName, std::move(bytes).str()};
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    std::vector<std::string> paths;
    std::error_code missing;
    for (const auto& entry : fs::recursive_directory_iterator(ContentFolder() / folder, missing)) {
        if (entry.path().extension() != extension) continue;
        paths.push_back(entry.path().lexically_relative(ContentFolder()).replace_extension().generic_string());
    }
    std::ranges::sort(paths);
    return paths;
}

namespace detail {

std::shared_ptr<const void> Load(std::string_view path, std::string_view extension, Loader loader) {
    auto& entries = RunLocal<Cache>().entries[loader];
    if (const auto known = entries.find(path); known != entries.end()) {
        if (known->second.loading) throw ContentError(fmt::format("{}{}: it refers to itself", path, extension));
        return known->second.asset;
    }

    const auto entry = entries.emplace(path, Cache::Entry{.loading = true}).first;
    try {
        const auto file = Read(path, extension);
        entry->second = {file ? loader(*file) : nullptr};
    } catch (...) {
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
