/*
 * Builds resource paths below one folder name held in run-local state. `Set` has to come first:
 * until then the name is empty and a path starts with "/".
 */
#include "data/ProjectFolder.h"

#include "data/D2TableMgr.h"
#include "engine/core/Runtime.h"

namespace ProjectFolder {
namespace {

// A type of its own, because `RunLocal` is given nothing but the type to find its object.
struct Folder {
    std::string name;
};

}  // namespace

void Set(std::string name) {
    engine::RunLocal<Folder>().name = std::move(name);
}

std::string ResPath(std::string_view path) {
    return fmt::format("{}/{}", engine::RunLocal<Folder>().name, path);
}

std::string TablePath(std::string_view table) {
    return ResPath(fmt::format("Refdata/{}", table));
}

std::string TableFile(std::string_view table) {
    return D2TableMgr::FileOf(TablePath(table));
}

engine::Asset<engine::Sprite> RefTexture(std::string_view icon) {
    return engine::Resources::Find<engine::Sprite>(ResPath(fmt::format("RefTextures/{}", icon)));
}

}  // namespace ProjectFolder
