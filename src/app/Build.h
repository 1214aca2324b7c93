#pragma once

#include <filesystem>
#include <string>

/// What the build system decided.
namespace app::Build {

std::string Version();
std::filesystem::path ContentFolder();
bool IsDeveloper();

}  // namespace app::Build
