// Vector looks of the field's hazards: tumbling asteroids, hot meteors and their fragments, the separator bar.
#pragma once

inline constexpr const char* kAsteroidArt = "Asteroid";
inline constexpr const char* kBigAsteroidArt = "BIGAsteroid";
inline constexpr const char* kMeteorArt = "Meteor";
inline constexpr const char* kMeteorFragAArt = "MeteorFragA";
inline constexpr const char* kMeteorFragBArt = "MeteorFragB";
inline constexpr const char* kSeparatorArt = "SpaceSeparator";

void registerHazardArt();
