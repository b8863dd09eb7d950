// Writes a Graph as an MS-NRBF stream in the record order and numbering the .NET formatter itself uses.
#pragma once

#include "engine/serialization/NrbfGraph.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace nrbf {

struct WriteResult {
    std::vector<std::uint8_t> bytes;
    std::optional<std::string> error; // the graph is inconsistent; no bytes then

    explicit operator bool() const { return !error; }
};

// Objects are emitted breadth-first from the root: a class instance is referenced by a member and written after
// its referrer, a string is written inline where first met and referenced afterwards. Objects get fresh ids in
// that order, the root 1. Objects the root does not reach are not written.
WriteResult writeGraph(const Graph& graph);

} // namespace nrbf
