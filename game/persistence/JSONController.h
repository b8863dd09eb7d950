// Diagnostic dump of the save graph as JSON to the log.
#pragma once

#include "engine/core/Component.h"

#include <string>

class JSONController : public Component {
public:
    // Builds the graph SaveData() would write, from the same shared values, and logs it as JSON text (member
    // names as keys in declared order, nested records as nested objects). Writes no file; returns the text.
    std::string RellenaJSON();
};
