// Reads an MS-NRBF stream into a Graph, refusing anything malformed or hostile with a located error.
#pragma once

#include "engine/serialization/NrbfGraph.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace nrbf {

// Member types of a class whose record leaves them out (ClassWithMembers): the formatter then writes primitive
// values bare, so only knowledge of the class can tell their size. Given the class name and member names, return
// one type per member, or nullopt when the class is unknown (its values are then read as typed records).
using MemberTypeResolver = std::function<std::optional<std::vector<MemberType>>(
    const std::string& className, const std::vector<std::string>& memberNames)>;

struct ReadOptions {
    MemberTypeResolver untypedMembers;
    std::size_t maxInputBytes = 16u << 20;
    std::size_t maxObjects = 100000;
    std::size_t maxTotalValues = 250000; // member values over all objects; stops null-run amplification
    int maxDepth = 64;                    // inline nesting and reference chains from the root
    bool allowCycles = false;
};

struct ReadError {
    std::size_t offset = 0;
    std::string message;

    std::string describe() const; // "offset N: message"
};

struct ReadResult {
    Graph graph;
    std::optional<ReadError> error;

    explicit operator bool() const { return !error; }
};

ReadResult readGraph(std::span<const std::uint8_t> bytes, const ReadOptions& options = {});

} // namespace nrbf
