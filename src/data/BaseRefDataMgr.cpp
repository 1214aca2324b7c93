/*
 * Reads a table's file and hands its parsed rows on, turning a missing or unreadable file into an
 * empty optional and log lines instead of an exception.
 */
#include "data/BaseRefDataMgr.h"

using namespace engine;

namespace BaseRefDataMgr {

std::optional<ResourceFile> Load_RefData(std::string_view path) {
    try {
        auto file = Resources::Read(path, D2TableMgr::kExtension);
        if (!file) {
            Log::Error("Failed Load_RefData from {}", path);
            Log::Error("{}: there is no such file, so the table is empty", D2TableMgr::FileOf(path));
        }
        return file;
    } catch (const ContentError& error) {
        Log::Error("Failed Load_RefData from {}", path);
        Log::Error("{}; the table is empty", error.what());
        return std::nullopt;
    }
}

void LoadFile(std::string_view path, const std::function<void(const D2TableMgr::Table&)>& load) {
    // `load` is called even without a file, and then gets a table with no rows.
    load(D2TableMgr::LoadTable(Load_RefData(path)));
}

}  // namespace BaseRefDataMgr
