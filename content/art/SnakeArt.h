// Vector looks of the snake stage: the two space snakes (head, body plates, tail), the poison spit, the hole's
// crater, and the asteroid belt that walls the field. Heads point along local +z.
#pragma once

inline constexpr const char* kSnakeMainHeadArt = "SnakeMainHead";
inline constexpr const char* kSnakeMainBodyArt = "SnakeMainBody";
inline constexpr const char* kSnakeMainTailArt = "SnakeMainTail";
inline constexpr const char* kSnakeSecondHeadArt = "SnakeSecondHead";
inline constexpr const char* kSnakeSecondBodyArt = "SnakeSecondBody";
inline constexpr const char* kSnakeSecondTailArt = "SnakeSecondTail";
inline constexpr const char* kPoisonShotArt = "PoisonShot";
inline constexpr const char* kSnakeHoleArt = "SnakeHole";
inline constexpr const char* kSnakeReticleArt = "SnakeReticle";

// The belt's rocks along the top and bottom edges of the landscape field, one scrolling repeat wide.
inline constexpr const char* kBeltRocksFarArt = "BeltRocksFar";
inline constexpr const char* kBeltRocksNearArt = "BeltRocksNear";

void registerSnakeArt();
