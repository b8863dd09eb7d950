// Vector looks of the enemy ships and their shots (noses toward local +z: ship roots face down the screen).
#pragma once

inline constexpr const char* kEnemyDartArt = "EnemyDart";
inline constexpr const char* kEnemyTwinArt = "EnemyTwin";
inline constexpr const char* kEnemyWeaverArt = "EnemyWeaver";
inline constexpr const char* kEnemyStrikerArt = "EnemyStriker";
inline constexpr const char* kEnemyTankArt = "EnemyTank";
inline constexpr const char* kEnemyShotArt = "EnemyShot";
inline constexpr const char* kEnemyHeavyShotArt = "EnemyHeavyShot";
inline constexpr const char* kEnemyNeedleShotArt = "EnemyNeedleShot";

void registerEnemyArt();
