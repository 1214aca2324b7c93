#pragma once

/// The layers of the colliders in a world.
namespace K417Hospital::WorldLayer {

inline constexpr int kStation = 6;
inline constexpr int kDepartment = 7;
inline constexpr int kInvestor = 8;
inline constexpr int kPeople = 9;
inline constexpr int kTipPile = 11;

}  // namespace K417Hospital::WorldLayer
