// Standard output as a command-line tool needs it: a closed stream fails its writes, and lost output is noticed.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

// Points each of descriptors 0, 1 and 2 that is closed at /dev/null opened read-only: nothing qel opens later lands
// there, and a write to a closed stdout still fails as it would have.
void guardStandardStreams();

// Writes `text` to `out` and flushes it; false with the reason when any of it was lost.
bool writeOut(std::ostream& out, std::string_view text, std::string& reason);
