/*
 * Fixes the sizes of a domino game: two hands of 7 and a boneyard of 14 make 28 bones.
 */
#pragma once

namespace Kavelo::GameConstants {

inline constexpr int BoneyardCount = 14;
inline constexpr int NumberBranches = 4;
inline constexpr int NumberBonesInSet = 28;
inline constexpr int MaxNumberPips = 6;
inline constexpr int HandSize = 7;

} // namespace Kavelo::GameConstants
