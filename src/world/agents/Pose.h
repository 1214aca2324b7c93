#pragma once

#include <optional>

#include "data/Enums.h"
#include "engine/anim/Animator.h"

/// The bools of people's animators.
namespace K417Hospital::Pose {

inline constexpr std::nullopt_t kStand = std::nullopt;
inline constexpr engine::AnimatorParam kWalk = "walk";
inline constexpr engine::AnimatorParam kSit = "sit";
inline constexpr engine::AnimatorParam kCarry = "carry";

/// Surgery has no bool. These triggers begin it for both sides, and end it for the patient.
inline constexpr engine::AnimatorParam kOperate = "operate";
inline constexpr engine::AnimatorParam kRise = "rise";

struct Service {
    std::optional<engine::AnimatorParam> patient, staff;
};

constexpr Service At(ProducerType station) {
    switch (station) {
        case ProducerType::A: return {kStand, "serve1"};
        case ProducerType::B: return {"serve2", "serve2"};
        case ProducerType::C: return {"serve3", "serve3"};
        case ProducerType::D: return {"serve4", "serve4"};
        case ProducerType::E: return {"serve3", "serve5"};
        case ProducerType::F: break;
    }
    return {kStand, kStand};
}

}  // namespace K417Hospital::Pose
