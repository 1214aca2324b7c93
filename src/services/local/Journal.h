#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>

#include "services/Parameters.h"

namespace services {

/// The file `events.jsonl`, where the analytics stand-ins note what they accept, one JSON object a line.
/// When it is full it replaces `events.old.jsonl` and starts afresh.
class Journal {
public:
    static constexpr std::size_t kDefaultLimit = 1 << 20;

    /// Without a folder nothing is kept.
    explicit Journal(const std::filesystem::path& folder, std::size_t limitBytes = kDefaultLimit);

    /// A file that cannot be written costs one warning, and the journal stays shut for the run.
    void Append(std::string_view service, std::string_view event, const Parameters& parameters = {});

private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    void Write(std::string_view line);
    void Open();
    void Rotate();

    std::filesystem::path mPath;
    std::unique_ptr<std::FILE, Closer> mFile;
    std::size_t mLimit;
    std::size_t mSize = 0;
    bool mShut;
};

}  // namespace services
