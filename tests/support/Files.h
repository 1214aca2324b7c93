/*
 * Whole-file reads and writes in binary mode, so that bytes and line endings pass through
 * unchanged.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

/// Empty when there is no such file.
inline std::string ReadFile(const std::filesystem::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

// Replaces whatever the file held, and the file is closed by the return. The folder must exist
// already.
inline void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}
