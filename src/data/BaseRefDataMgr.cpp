#include "data/BaseRefDataMgr.h"

#include "engine/core/Runtime.h"

using namespace engine;

namespace BaseRefDataMgr {

std::optional<ResourceFile> Load_RefData(std::string_view path) {
    try {
        auto file = Resources::Read(path, D2TableMgr::kExtension);
        if (!file) Log::Error("Failed Load_RefData from {}", path);
        return file;
    } catch (const ContentError& error) {
        Log::Error("Failed Load_RefData from {}", path);
        Log::Error("{}; the table is empty", error.what());
        return std::nullopt;
    }
}

void LoadFile(std::string_view path, const std::function<void(const D2TableMgr::Table&)>& load) {
    const auto file = Load_RefData(path);
    const int earlierErrors = Runtime::Current().ErrorCount();
    load(D2TableMgr::LoadTable(file));
    if (Runtime::Current().ErrorCount() > earlierErrors)
        Log::Warning("The errors above lie in {}{}", path, D2TableMgr::kExtension);
}

}  // namespace BaseRefDataMgr
