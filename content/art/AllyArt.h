// Vector looks of the wingmen, RIZO's chasers, their shots, the warning arrows and the stage's special objects.
// Friendly ships face up the field like the hero: noses toward local -z (their roots are turned to yaw 180).
#pragma once

inline constexpr const char* kAllyCatArt = "AllyCat";       // orange, with ear fins and whisker stripes
inline constexpr const char* kAllyHawkArt = "AllyHawk";     // slate blue, broad swept hawk wings, a beak nose
inline constexpr const char* kAllyRizoArt = "AllyRizo";     // a small lime bubble ship
inline constexpr const char* kChaserArt = "RizoChaser";     // a black and crimson pincer (nose toward local +z)
inline constexpr const char* kAllyShotArt = "ShotAlly";
inline constexpr const char* kAllyShotOverArt = "ShotAllyOver";
inline constexpr const char* kWarningArrowArt = "WarningArrow"; // points toward local +x
inline constexpr const char* kLifeBarBackArt = "AllyLifeBarBack";
inline constexpr const char* kLifeBarFillArt = "AllyLifeBarFill"; // white: tinted by its material
inline constexpr const char* kRipperHullArt = "RipperHull";
inline constexpr const char* kJumpGateArt = "JumpGate";

void registerAllyArt();
