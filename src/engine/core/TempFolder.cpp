/*
 * Creates a uniquely named folder under the system's temporary path and removes it with its
 * contents on destruction.
 */
#include "engine/core/TempFolder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace engine {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "bedside-XXXXXX";
    // mkdtemp replaces the X's in place, so pattern then holds the real name.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "no temporary folder");
    mPath = pattern;
}

TempFolder::~TempFolder() {
    // With an error code, a failed deletion does not throw from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
}

}  // namespace engine
