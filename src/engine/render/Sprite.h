#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/core/Math.h"

namespace engine {

/// An SVG picture. The renderer rasterises it at the size at which it is shown.
struct Sprite {
    static constexpr std::string_view kExtension = ".svg";
    static Asset<Sprite> Load(const ResourceFile& file);

    std::string path;
    std::string svg;
    Vec2 size{};   ///< Interface units, from the root's `width` and `height`.
    Vec4 slice{};  ///< The nine-slice border (left, bottom, right, top), from the root's `data-slice`.
};

}  // namespace engine
