/*
 * Appends events as JSON lines to a file in the folder that the save holds now. Append first lets
 * KeepUp take the current folder, then builds the line and hands it to Write, which opens the file
 * on first need and rotates it when the line would not fit. A std::runtime_error from these steps
 * ends in Append, which shuts the journal until KeepUp sees another folder.
 */
#include "services/local/Journal.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace services {

namespace {

using engine::HeldFolder;

constexpr const char* kFile = "events.jsonl";
constexpr const char* kOld = "events.old.jsonl";

engine::Json::Object ToJson(const Parameters& parameters) {
    engine::Json::Object json;
    for (const auto& parameter : parameters) {
        std::visit([&](const auto& held) { json.Add(parameter.name, held); }, parameter.value);
    }
    return json;
}

}  // namespace

Journal::Journal(engine::FolderSource folder, std::size_t limitBytes)
    : mSource(std::move(folder)), mLimit(limitBytes) {}

Journal::Journal(std::shared_ptr<const HeldFolder> folder, std::size_t limitBytes)
    : Journal([folder = std::move(folder)] { return folder; }, limitBytes) {}

Journal::~Journal() {
    Close();
}

void Journal::Append(std::string_view service, std::string_view event, const Parameters& parameters) {
    KeepUp();
    if (!mFolder || mShut) return;
    try {
        engine::Json::Object line;
        line.Add("service", service).Add("event", event).Add("params", ToJson(parameters));
        Write(line.Text() + '\n');
    } catch (const std::runtime_error& failure) {
        engine::Log::Warning("Cannot write {} in {}: {}", kFile, mFolder->Path().string(), failure.what());
        Close();
        mShut = true;
    }
}

void Journal::KeepUp() {
    auto folder = mSource ? mSource() : nullptr;
    if (folder == mFolder) return;
    // What the old folder's file is given now would be lost with that folder.
    Close();
    mFolder = std::move(folder);
    mShut = false;
}

void Journal::Write(std::string_view line) {
    if (mFile < 0) Open();
    // With a limit of 1000 and 950 bytes written, a line of 50 still fits, while one of 51 rotates
    // first.
    if (mSize + line.size() > mLimit) Rotate();
    // Line by line in one call, so that the file can be followed and a kill leaves no half line.
    for (std::size_t done = 0; done < line.size();) {
        const ssize_t put = write(mFile, line.data() + done, line.size() - done);
        // An interrupted call is tried again, and after a short write the loop goes on from the
        // bytes already put.
        if (put < 0 && errno != EINTR) throw std::runtime_error(std::strerror(errno));
        if (put > 0) done += static_cast<std::size_t>(put);
    }
    mSize += line.size();
}

void Journal::Open() {
    ClearWay(kFile);
    mFile = mFolder->OpenToAppend(kFile);
    struct stat status {};
    fstat(mFile, &status);
    // The size starts from what earlier runs left, so the limit counts the whole file.
    mSize = static_cast<std::size_t>(status.st_size);
}

void Journal::Rotate() {
    Close();
    ClearWay(kOld);
    // The rename takes the full file out of the way, so that Open then starts an empty one under
    // the usual name.
    mFolder->Rename(kFile, kOld);
    Open();
}

void Journal::Close() {
    // Setting -1 lets Close be called twice and makes the next Write open the file again.
    if (mFile >= 0) close(std::exchange(mFile, -1));
}

void Journal::ClearWay(const char* name) const {
    const HeldFolder::Kind kind = mFolder->KindOf(name);
    if (kind == HeldFolder::Kind::Missing || kind == HeldFolder::Kind::File) return;
    engine::Log::Warning("{} was no file, and was set aside as {}", name,
                         (mFolder->Path() / mFolder->SetAside(name, "not-a-file")).string());
}

}  // namespace services
