#include "data/BaseRefDataMgr.h"

using namespace engine;

namespace BaseRefDataMgr {

std::string detail::LabelOf(std::string_view recordClass) {
    return ToLower(recordClass.substr(std::string_view("Ref").size()));
}

void detail::ForEachRow(std::string_view label, const D2TableMgr::Table& table,
                        const std::function<void(const D2TableMgr::Row&, int line)>& load) {
    int line = D2TableMgr::kContentLine;
    for (const auto& [key, cells] : table) {
        try {
            load(cells, line);
        } catch (const std::exception& failure) {
            Log::Error("{}: {}", label, failure.what());
            Log::Error("{}表第{}行解析错误 字段填写错误或是枚举不存在或是存在空行", label, line);
        }
        ++line;
    }
}

std::optional<ResourceFile> Load_RefData(std::string_view path) {
    auto file = Resources::Read(path, D2TableMgr::kExtension);
    if (!file) Log::Error("Failed Load_RefData from {}", path);
    return file;
}

}  // namespace BaseRefDataMgr
