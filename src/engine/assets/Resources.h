#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Node.h"

namespace engine {

/// A loaded resource, shared and read-only; empty when there is none. As a field, content gives its path.
///
/// An asset class names its file ending and reads itself, throwing `ContentError`:
///     static constexpr std::string_view kExtension = ".svg";
///     static Asset<Sprite> Load(const ResourceFile& file);
/// It may name the size of its largest file too, in bytes, as `kLargestFile`. A kind that has something to stand in for
/// a file that cannot be read at all (one too large, a folder, one without the right to read it) gives it from
/// `Unreadable`, which is told why and logs it, as a sprite is blank:
///     static Asset<Sprite> Unreadable(const ContentError& error);
template <class T>
using Asset = std::shared_ptr<const T>;

struct ResourceFile {
    std::string path;      ///< The resource path, as in "Kit/Icons/gear".
    std::string fileName;  ///< The same with its ending, for messages.
    std::string bytes;

    /// The last part of the path.
    std::string Name() const { return path.substr(path.rfind('/') + 1); }
    Node Yaml() const { return Node::Parse(bytes, fileName); }
};

/// The content folder, by resource path: folders joined by '/', no file ending. Each asset is loaded once a run.
namespace Resources {

/// A file is read whole, so one larger than its kind allows is refused before it is read.
inline constexpr std::size_t kLargestFile = 8 << 20;

/// A number of bytes in the largest unit that says it whole, as in "256 KB".
std::string SizeText(std::size_t bytes);

/// Nothing when there is no such file inside the content folder; a `ContentError` that says why when there is one that
/// cannot be read, such as a folder, a file without the right to read it or one larger than `largest`.
std::optional<ResourceFile> Read(std::string_view path, std::string_view extension, std::size_t largest = kLargestFile);

/// Whether the content holds something at that path, readable or not: what `Read` would not find is not there.
bool Exists(std::string_view path, std::string_view extension);

/// The paths of all files with that ending under a folder ("" for all), sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

/// Whether the content holds a folder at that path.
bool HasFolder(std::string_view path);

namespace detail {
using Loader = std::shared_ptr<const void> (*)(const ResourceFile&);
using StandIn = std::shared_ptr<const void> (*)(const ContentError&);
std::shared_ptr<const void> Load(std::string_view path, std::string_view extension, std::size_t largest, Loader loader,
                                 StandIn standIn);

template <class T>
constexpr std::size_t LargestOf() {
    if constexpr (requires { T::kLargestFile; }) {
        return T::kLargestFile;
    } else {
        return kLargestFile;
    }
}
void Report(const ContentError& error);
}  // namespace detail

/// Empty when the file is missing. A faulty file throws `ContentError`, the same each time it is asked for, but for one
/// that its kind stands in for.
template <class T>
Asset<T> Load(std::string_view path) {
    const detail::Loader loader = [](const ResourceFile& file) -> std::shared_ptr<const void> { return T::Load(file); };
    detail::StandIn standIn = nullptr;
    if constexpr (requires(const ContentError& error) { T::Unreadable(error); }) {
        standIn = [](const ContentError& error) -> std::shared_ptr<const void> { return T::Unreadable(error); };
    }
    return std::static_pointer_cast<const T>(
        detail::Load(path, T::kExtension, detail::LargestOf<T>(), loader, standIn));
}

/// Empty when the file is missing, or faulty, which is logged the first time only: what looks it up again at every
/// refresh logs it once.
template <class T>
Asset<T> Find(std::string_view path) {
    try {
        return Load<T>(path);
    } catch (const ContentError& error) {
        detail::Report(error);
        return nullptr;
    }
}

}  // namespace Resources

}  // namespace engine
