#include "engine/core/Math.h"

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

template <class V>
V Damp(V current, V target, V& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0) return current;

    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);  // Close to exp(-x).
    const V offset = current - target;
    const V push = (velocity + offset * omega) * deltaTime;
    const V remaining = (offset + push) * decay;
    const bool overshot = Dot(offset, remaining) < 0;
    velocity = overshot ? V(0) : (velocity - push * omega) * decay;
    return overshot ? target : target + remaining;
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;

    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data(), end, bits, 16).ptr != end) return std::nullopt;
    if (text.size() == 6) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const float distance = Distance(from, to);
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) / distance * maxDistance;
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    const Vec3 unit = Normalized(normal);
    return v - unit * Dot(v, unit);
}

float WrapAngle(float degrees) {
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    return wrapped < 360 ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    const float turn = WrapAngle(to - from);
    return turn > 180 ? turn - 360 : turn;
}

float YawOf(Vec3 direction) {
    return direction.x == 0 && direction.z == 0 ? 0 : std::atan2(direction.x, direction.z) * kRadToDeg;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return Damp(current, current + DeltaAngle(current, target), velocity, smoothTime, deltaTime);
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return degrees == 0 || unit == Vec3(0) ? kNoRotation : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const float level = std::hypot(axes[2].x, axes[2].z);
    const float pitch = std::atan2(-axes[2].y, level);
    // Looking straight up or down, yaw and roll turn about one axis: call it all yaw.
    const bool upright = level > 1e-4f;
    const float yaw = upright ? std::atan2(axes[2].x, axes[2].z) : std::atan2(-axes[0].z, axes[0].x);
    const float roll = upright ? std::atan2(axes[0].y, axes[1].y) : 0;
    // Rounding just below zero would otherwise read back as almost 360.
    const auto angle = [](float radians) { return std::abs(radians) < 1e-6f ? 0 : WrapAngle(radians * kRadToDeg); };
    return {angle(pitch), angle(yaw), angle(roll)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return kNoRotation;
    Vec3 x = Normalized(Cross(up, z));
    if (x == Vec3(0)) x = Normalized(ProjectOnPlane(std::abs(z.x) < 0.9f ? kRight : kForward, z));
    return glm::quat_cast(glm::mat3(x, Cross(z, x), z));
}

Quat Inverse(Quat rotation) {
    return glm::inverse(rotation);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace engine
