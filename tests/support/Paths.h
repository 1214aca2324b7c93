#pragma once

#include <filesystem>
#include <string_view>

std::filesystem::path ShippedContent();
/// A program of this build, such as "bedside".
std::filesystem::path BuiltProgram(std::string_view name);
