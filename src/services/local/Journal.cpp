#include "services/local/Journal.h"

#include <cerrno>
#include <cmath>
#include <system_error>

#include "engine/core/Log.h"

namespace services {

namespace {

std::string Json(std::string_view text) {
    std::string json = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') json += '\\';
        if (static_cast<unsigned char>(c) < ' ') {
            json += fmt::format("\\u{:04x}", static_cast<int>(c));
        } else {
            json += c;
        }
    }
    return json + '"';
}

std::string Json(double number) {
    return std::isfinite(number) ? fmt::to_string(number) : "null";
}

std::string Json(const Parameters& parameters) {
    std::string members;
    for (const auto& [name, value] : parameters) {
        if (!members.empty()) members += ", ";
        members += Json(name) + ": " + std::visit([](const auto& held) { return Json(held); }, value);
    }
    return '{' + members + '}';
}

[[noreturn]] void ThrowLastError() {
    throw std::system_error(errno, std::generic_category());
}

}  // namespace

Journal::Journal(std::filesystem::path folder, std::size_t limitBytes)
    : mPath(folder / "events.jsonl"), mLimit(limitBytes), mShut(folder.empty()) {}

void Journal::Append(std::string_view service, std::string_view event, const Parameters& parameters) {
    if (mShut) return;
    try {
        Write(fmt::format("{{\"service\": {}, \"event\": {}, \"params\": {}}}\n", Json(service), Json(event),
                          Json(parameters)));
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
