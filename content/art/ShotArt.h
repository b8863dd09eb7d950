// Vector looks of the hero's shots and of the small flashes that go with them.
#pragma once

// Shots fly along local +z; their looks are long along z.
inline constexpr const char* kShotP1Art = "ShotP_LV1";
inline constexpr const char* kShotP2Art = "ShotP_LV2";
inline constexpr const char* kShotL1Art = "ShotL_LV1";
inline constexpr const char* kShotL2Art = "ShotL_LV2";
// Short round flashes under the particles of the muzzle and spark effects.
inline constexpr const char* kMuzzleFlashArt = "FlashMuzzle";
inline constexpr const char* kSparkFlashArt = "FlashSpark";

void registerShotArt();
