// The run's state as one JSON object: frame, game time, the active scene, the class-wide values, the live objects and
// the UI elements on the screen (rects in input coordinates: pixels from the top left).
#pragma once

#include <nlohmann/json.hpp>

nlohmann::ordered_json dumpState(long long frame);
