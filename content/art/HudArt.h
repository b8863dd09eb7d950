// Vector looks of the stage HUD.
#pragma once

// Small hero ship beside the lives counter (drawn upright in its rectangle, nose toward +z).
inline constexpr const char* kHudShipIconArt = "HudShipIcon";

void registerHudArt();
