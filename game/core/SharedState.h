// The class-wide values that outlive every scene: restore them all, or visit them by "Class.field" name.
#pragma once

#include "engine/core/GameObject.h"

#include <functional>
#include <string>
#include <variant>

// Every value back to its starting value (a fresh run; tests).
void restoreSharedDefaults();

// A value as read for inspection; references read as the object's name, or null when absent.
using SharedReading = std::variant<std::monostate, bool, int, float, std::string, std::vector<std::string>>;
void visitSharedValues(const std::function<void(const std::string& name, const SharedReading& value)>& visit);
