// Vector looks of the scrolling background layers. Each layer's art spans one texture repeat
// (x -6..6, z -10..10), so an offset of 1 slides the art by its full height.
#pragma once

inline constexpr const char* kBgDeepStarsArt = "BgDeepStars";
inline constexpr const char* kBgStarsArt = "BgStars";
inline constexpr const char* kBgNebulaArt = "BgNebula";

// Size of one repeat of the layers' art, in world units.
inline constexpr float kBgTileWidth = 12.0f;
inline constexpr float kBgTileHeight = 20.0f;

// The landscape field's layers, wide along x (x -10..10, z -6..6), scrolled sideways.
inline constexpr const char* kBgLandscapeDeepStarsArt = "BgLandscapeDeepStars";
inline constexpr const char* kBgLandscapeStarsArt = "BgLandscapeStars";
inline constexpr const char* kBgLandscapeNebulaArt = "BgLandscapeNebula";
inline constexpr float kBgLandscapeTileWidth = 20.0f;
inline constexpr float kBgLandscapeTileHeight = 12.0f;

void registerBackgroundArt();
