// Vector looks of the villain's capital ship: hull, wings, turrets, the final cannon, reticles, the beam's glow and
// strands, and the turrets' shots. The nose points toward local +z (the ship root faces down the screen).
#pragma once

#include "engine/presentation/LineRenderer.h"

inline constexpr const char* kRipperBossHullArt = "RipperBossHull"; // the capital ship of the final fight
inline constexpr const char* kRipperWingRightArt = "RipperWingRight"; // the wing on local +x
inline constexpr const char* kRipperWingLeftArt = "RipperWingLeft";
inline constexpr const char* kRipperTurretArt = "RipperTurret";       // barrels toward local +z
inline constexpr const char* kRipperFinalTurretArt = "RipperFinalTurret";
inline constexpr const char* kRipperReticleArt = "RipperReticle";
inline constexpr const char* kRipperBeamGlowArt = "RipperBeamGlow";   // swells at the cannon's mouth
inline constexpr const char* kRipperBeamFlareArt = "RipperBeamFlare"; // the star of light over the glow
inline constexpr const char* kRipperShotAimedArt = "RipperShotAimed";
inline constexpr const char* kRipperShotCometArt = "RipperShotComet";
inline constexpr const char* kRipperShotStraightArt = "RipperShotStraight";

// The three strands of a beam, from the white-hot core out to the wide halo; the full-power beam burns redder.
enum class RipperBeamStrand { Core, Glow, Outer };
Gradient ripperBeamGradient(RipperBeamStrand strand, bool fullPower);

void registerRipperArt();
