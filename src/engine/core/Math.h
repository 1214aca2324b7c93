#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

/// Space is left-handed: x right, y up, z forward. Angles are degrees, and yaw turns from +z toward +x.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// An sRGB colour with straight alpha, each channel from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// Reads RRGGBB or RRGGBBAA, with or without a leading '#'.
    static std::optional<Color> FromHex(std::string_view text);

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    bool operator==(const Color&) const = default;
};

/// An axis-aligned rectangle; `min` is its bottom left corner.
struct Rect {
    Vec2 min{}, max{};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    /// Clockwise from the bottom left.
    std::array<Vec2, 4> Corners() const { return {min, Vec2(min.x, max.y), max, Vec2(max.x, min.y)}; }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin{};
    Vec3 direction = kForward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// A set of the layers 0 to 31. Content writes it as a list of layer numbers.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(int layer) { return {1u << layer}; }
    constexpr bool Has(int layer) const { return ((bits >> layer) & 1u) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    bool operator==(const LayerMask&) const = default;
};

// clang-format off
template <class V> float Dot(const V& a, const V& b) { return glm::dot(a, b); }
template <class V> float Length(const V& v) { return glm::length(v); }
template <class V> float Distance(const V& a, const V& b) { return glm::distance(a, b); }
/// Not clamped: `t` outside 0..1 extrapolates.
template <class V> V Lerp(const V& from, const V& to, float t) { return from + (to - from) * t; }
// clang-format on

/// A vector too short to have a direction gives zero.
template <class V>
V Normalized(const V& v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : V(0);
}

inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}

float Clamp01(float value);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);

/// The same angle in [0, 360).
float WrapAngle(float degrees);
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
/// The heading of a direction, in [-180, 180]; its height is ignored.
float YawOf(Vec3 direction);

/// One step of critically damped smoothing, which never overshoots. A step of no time moves nothing.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime);

Quat AngleAxis(float degrees, Vec3 axis);
/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat Inverse(Quat rotation);

/// The matrix that scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace engine
