// Vector looks of the stage HUD.
#pragma once

// Small hero ship beside the lives counter (drawn upright in its rectangle, nose toward +z).
inline constexpr const char* kHudShipIconArt = "HudShipIcon";

// The touch hint over the hero ship when play begins: a ring of lights around a fingertip, in a unit square.
inline constexpr const char* kTouchHintArt = "TouchHint";

void registerHudArt();
