#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "data/CfgKey.h"

/// The names of a world's saved keys, and the mending of values that no game could have saved.
namespace K417Hospital::WorldKey {

inline std::string Name(int worldID, std::string_view field) {
    return fmt::format("Fac_{}_{}", worldID, field);
}

/// For a department, station or agent slot, as in "Fac_1_Producer_7_Pos".
template <class Id>
std::string Name(int worldID, std::string_view kind, Id id, std::string_view field) {
    return Name(worldID, fmt::format("{}_{}_{}", kind, id, field));
}

inline void KeepWithin(Veltrix::IntCfgKey& key, int least, int most) {
    if (key.Val() < least || key.Val() > most) key.SetVal(std::clamp(key.Val(), least, most));
}

/// Far more than any upgrade list holds.
inline void MendUpgradeLevel(Veltrix::IntCfgKey& key) {
    KeepWithin(key, 0, 64);
}

/// Play only multiplies a price by whole factors of at least 1, so a smaller multiplier comes of a damaged save, and
/// would leave a world that earns next to nothing for good.
inline void MendMultiplier(Veltrix::FloatCfgKey& key) {
    if (!std::isfinite(key.Val()) || !(key.Val() >= 1)) key.SetVal(1);
}

}  // namespace K417Hospital::WorldKey
