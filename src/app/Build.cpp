/*
 * Returns values that the build defines as macros, so changing one takes a rebuild.
 */
#include "app/Build.h"

namespace app::Build {

std::string Version() {
    return BEDSIDE_VERSION;
}

std::filesystem::path ContentFolder() {
    return BEDSIDE_CONTENT;
}

bool IsDeveloper() {
    return BEDSIDE_DEVELOPER;
}

}  // namespace app::Build
