#pragma once

#include <memory>

#include "engine/assets/Node.h"
#include "engine/render/Mesh.h"

namespace engine {

/// The mesh that a list of coloured primitives makes, shared by all copies. docs/content.md describes the list.
struct Shapes {
    static Shapes FromNode(const Node& list);

    std::shared_ptr<const Mesh> mesh = std::make_shared<Mesh>();
};

}  // namespace engine
