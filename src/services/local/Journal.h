#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "engine/prefs/HeldFolder.h"
#include "engine/prefs/Prefs.h"
#include "services/Parameters.h"

namespace services {

/// The file `events.jsonl` in the save folder, where the analytics stand-ins note what they accept, one JSON object a
/// line. When it is full it replaces `events.old.jsonl` and starts afresh. Both are reached through the folder that the
/// save holds, so they are never followed, waited on, or written into another folder; when the save takes a folder
/// made again, the journal follows it.
class Journal {
public:
    static constexpr std::size_t kDefaultLimit = 1 << 20;

    /// Without a folder nothing is kept.
    explicit Journal(engine::FolderSource folder, std::size_t limitBytes = kDefaultLimit);
    /// Always in the same folder.
    explicit Journal(std::shared_ptr<const engine::HeldFolder> folder, std::size_t limitBytes = kDefaultLimit);
    ~Journal();

    /// A file that cannot be written costs one warning, and the journal stays shut until the save takes another folder.
    void Append(std::string_view service, std::string_view event, const Parameters& parameters = {});

private:
    void Write(std::string_view line);
    void Open();
    void Rotate();
    void Close();
    /// What is no file of the journal's own is set aside, never opened.
    void ClearWay(const char* name) const;

    /// Follows the folder that the save holds.
    void KeepUp();

    engine::FolderSource mSource;
    std::shared_ptr<const engine::HeldFolder> mFolder;
    int mFile = -1;
    std::size_t mLimit;
    std::size_t mSize = 0;
    bool mShut = false;
};

}  // namespace services
