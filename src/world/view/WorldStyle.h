#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace K417Hospital {

/// What sets the view of one world apart from the others, beyond its template.
struct WorldStyle {
    /// By the name in the world table. An unknown name gets the defaults.
    static const WorldStyle& Of(std::string_view name);

    std::string_view name;
    engine::Vec3 cameraBorn{};
    engine::Vec3 cameraHighest{};
    engine::Vec3 cameraLowest{};
    std::optional<int> sceneImage;  ///< Which of the launcher's background images shows.
    int sign = 0;                   ///< Which of a pharmacy's signs shows.
    float roadYaw = 0;              ///< The heading of a car from end B to end A.
    bool hasStreet = true;
};

}  // namespace K417Hospital
