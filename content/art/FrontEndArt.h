// Vector looks of the splash, loading and game-over screens, each in a unit square.
#pragma once

// The game's emblem: a glowing badge with the hero's ship and the dog pilot under its canopy.
inline constexpr const char* kEmblemDogArt = "EmblemDog";
// The same emblem in the classic hero's colours.
inline constexpr const char* kEmblemClassicDogArt = "EmblemClassicDog";
// A field of stars with a soft nebula, to fill a screen behind the front-end panels.
inline constexpr const char* kFrontEndStarsArt = "FrontEndStars";
// A ring of lights, one of which is lit at a time by the loading screen's spinner.
inline constexpr const char* kLoadingRingArt = "LoadingRing";

void registerFrontEndArt();
