// Vector portraits of the characters who speak in dialogs, each in a unit square (x right, y up).
#pragma once

inline constexpr const char* kPortraitDogArt = "PortraitDOG";
inline constexpr const char* kPortraitClassicDogArt = "PortraitClassicDOG";
inline constexpr const char* kPortraitCatArt = "PortraitCAT";
inline constexpr const char* kPortraitHawkArt = "PortraitHAWK";
inline constexpr const char* kPortraitRizoArt = "PortraitRIZO";
inline constexpr const char* kPortraitRipperArt = "PortraitRipper";
// The handset icon of the call banner.
inline constexpr const char* kCallIconArt = "CallIcon";

void registerPortraitArt();
