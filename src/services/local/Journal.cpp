#include "services/local/Journal.h"

#include <cerrno>
#include <system_error>

#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace services {

namespace {

engine::Json::Object ToJson(const Parameters& parameters) {
    engine::Json::Object json;
    for (const auto& parameter : parameters) {
        std::visit([&](const auto& held) { json.Add(parameter.name, held); }, parameter.value);
    }
    return json;
}

[[noreturn]] void ThrowLastError() {
    throw std::system_error(errno, std::generic_category());
}

}  // namespace

Journal::Journal(const std::filesystem::path& folder, std::size_t limitBytes)
    : mPath(folder / "events.jsonl"), mLimit(limitBytes), mShut(folder.empty()) {}

void Journal::Append(std::string_view service, std::string_view event, const Parameters& parameters) {
    if (mShut) return;
    try {
        engine::Json::Object line;
        line.Add("service", service).Add("event", event).Add("params", ToJson(parameters));
        Write(line.Text() + '\n');
    } catch (const std::system_error& failure) {
        engine::Log::Warning("Cannot write {}: {}", mPath.string(), failure.code().message());
        mShut = true;
    }
}

void Journal::Write(std::string_view line) {
    if (!mFile) Open();
    if (mSize + line.size() > mLimit) Rotate();
    // Line by line, so that the file can be followed and a kill leaves no half line.
    if (std::fwrite(line.data(), line.size(), 1, mFile.get()) != 1 || std::fflush(mFile.get()) != 0) ThrowLastError();
    mSize += line.size();
}

void Journal::Open() {
    mFile.reset(std::fopen(mPath.c_str(), "a"));
    if (!mFile) ThrowLastError();
    mSize = std::filesystem::file_size(mPath);
}

void Journal::Rotate() {
    mFile.reset();
    std::filesystem::rename(mPath, mPath.parent_path() / "events.old.jsonl");
    Open();
}

}  // namespace services
