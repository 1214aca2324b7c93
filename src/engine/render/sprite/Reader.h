#pragma once

#include <string_view>

#include "engine/render/sprite/Tree.h"

namespace engine::sprite {

/// Reads a sprite's text into the tree of what it draws, checking each element and value against what a sprite may
/// hold, and resolving its references. Throws a `Fault` for what may not be drawn; `size` is the root's as soon as it
/// is read, so that a sprite refused after keeps it.
Tree ReadTree(std::string_view svg, Vec2& size);

}  // namespace engine::sprite
