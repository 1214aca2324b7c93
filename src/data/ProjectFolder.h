#pragma once

#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

/// The folder of the game's own content. The launcher names it before any table is loaded.
namespace ProjectFolder {

void Set(std::string name);
std::string ResPath(std::string_view path);
/// The resource path of one of the game's own tables, as the launcher loads it: "Hospital/Refdata/Factory".
std::string TablePath(std::string_view table);
/// The same as a file, for messages: "Hospital/Refdata/Factory.tsv".
std::string TableFile(std::string_view table);
/// The sprite that a table cell names, or none.
engine::Asset<engine::Sprite> RefTexture(std::string_view icon);

}  // namespace ProjectFolder
