#pragma once

#include <array>

#include "engine/core/Math.h"

namespace engine {

/// A box that may be turned and scaled: its centre, and the vectors from there to the middles of three faces.
struct Box {
    /// The box of that centre and size in the space that `toWorld` describes.
    static Box In(const Mat4& toWorld, Vec3 center, Vec3 size) {
        const Vec3 half = size * 0.5f;
        return {Vec3(toWorld * Vec4(center, 1)),
                {Vec3(toWorld[0]) * half.x, Vec3(toWorld[1]) * half.y, Vec3(toWorld[2]) * half.z}};
    }

    /// The half extents of the unrotated box around this one.
    Vec3 Extents() const { return glm::abs(arms[0]) + glm::abs(arms[1]) + glm::abs(arms[2]); }
    /// How far the box reaches from its centre along `axis`, times the length of `axis`.
    float Reach(Vec3 axis) const {
        return std::abs(Dot(arms[0], axis)) + std::abs(Dot(arms[1], axis)) + std::abs(Dot(arms[2], axis));
    }
    /// Square to the face at the end of an arm, and of no particular length.
    Vec3 Normal(int arm) const { return Cross(arms[(arm + 1) % 3], arms[(arm + 2) % 3]); }

    bool operator==(const Box&) const = default;

    Vec3 center;
    std::array<Vec3, 3> arms;
};

}  // namespace engine
