find_package(fmt REQUIRED)
find_package(Freetype REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(Threads REQUIRED)
find_package(yaml-cpp REQUIRED)
pkg_check_modules(HarfBuzz REQUIRED IMPORTED_TARGET harfbuzz)
pkg_check_modules(Graphics REQUIRED IMPORTED_TARGET sdl2 glesv2 egl)
# SDL asks for a macro that has no effect any more, and that would keep the precompiled header from being used.
set_property(TARGET PkgConfig::Graphics PROPERTY INTERFACE_COMPILE_OPTIONS "")
# The SVG reader is written in a memory-safe language, so a damaged sprite gives an error and nothing worse.
pkg_check_modules(Svg REQUIRED IMPORTED_TARGET librsvg-2.0)
set_property(TARGET PkgConfig::Svg PROPERTY INTERFACE_COMPILE_OPTIONS "")

find_file(BEDSIDE_MAIN_FONT Quicksand-Bold.ttf PATH_SUFFIXES share/fonts/truetype/quicksand REQUIRED)
find_file(BEDSIDE_FALLBACK_FONT wqy-microhei.ttc PATH_SUFFIXES share/fonts/truetype/wqy REQUIRED)

# The outside headers that nearly every file needs, compiled once.
set(BEDSIDE_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <mutex>
    <optional> <span> <string> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/gtc/quaternion.hpp> <glm/mat4x4.hpp>)
file(CONFIGURE OUTPUT precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PUBLIC fmt::fmt)
target_precompile_headers(precompiled PRIVATE ${BEDSIDE_COMMON_HEADERS})
