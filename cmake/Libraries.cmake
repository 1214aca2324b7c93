find_package(fmt REQUIRED)
find_package(Freetype REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(Threads REQUIRED)
find_package(yaml-cpp REQUIRED)
pkg_check_modules(HarfBuzz REQUIRED IMPORTED_TARGET harfbuzz)
pkg_check_modules(Graphics REQUIRED IMPORTED_TARGET sdl2 glesv2 egl x11)
# SDL asks for a macro that has no effect any more, and that would keep the precompiled header from being used.
set_property(TARGET PkgConfig::Graphics PROPERTY INTERFACE_COMPILE_OPTIONS "")
# A damaged or hostile sprite gives an error and nothing worse: before the SVG library sees a sprite, it is read with
# this XML parser and held to what flat vector art needs (engine/render/Sprite.h). The library is written in a
# memory-safe language, but it aborts the process on some filters, stalls on others, and grows without bound on
# images and references; none of those reach it.
pkg_check_modules(Xml REQUIRED IMPORTED_TARGET libxml-2.0)
set_property(TARGET PkgConfig::Xml PROPERTY INTERFACE_COMPILE_OPTIONS "")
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
