// The run's state at exit as one JSON object: frame, game time, the class-wide values and the live objects.
#pragma once

#include <nlohmann/json.hpp>

nlohmann::ordered_json dumpState(long long frame);
