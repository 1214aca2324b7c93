#include "data/BaseRefDataMgr.h"

using namespace engine;

namespace BaseRefDataMgr {

std::optional<ResourceFile> Load_RefData(std::string_view path) {
    auto file = Resources::Read(path, D2TableMgr::kExtension);
    if (!file) Log::Error("Failed Load_RefData from {}", path);
    return file;
}

}  // namespace BaseRefDataMgr
