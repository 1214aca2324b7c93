#pragma once

#include <fmt/format.h>

#include "engine/assets/Fields.h"

namespace engine {

/// A field whose cost in time or memory grows with its value, so that content may give only so much.
/// It is a number, or a vector with the bounds on each axis.
template <class T, int Least, int Most>
struct Bounded {
    static Bounded FromNode(const Node& node) {
        const T read = Read<T>(node);
        if (glm::clamp(read, T(Least), T(Most)) != read) node.Fail(fmt::format("expected {} to {}", Least, Most));
        return {read};
    }

    T value{};
};

}  // namespace engine
