#pragma once

#include <string>

#include "engine/render/sprite/Tree.h"

namespace engine::sprite {

/// The drawing as the game writes it, in forms of its own: numbers as it prints them, colours as `#rrggbb` (or
/// `#rrggbbaa`), each transform as one matrix, every property as an attribute, and references as indices. It is the
/// only text that reaches the SVG library, and it holds nothing of the file's.
std::string Write(const Tree& tree);

}  // namespace engine::sprite
