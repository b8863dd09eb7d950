// Writes a whole file so that a reader sees the old one or the new one, never a part.
#pragma once

#include <string>
#include <string_view>

// A regular file (or a missing one) is written to a temporary file beside it, flushed and renamed over it; a device
// or a pipe (/dev/stdout, /dev/full) is written in place. False with the reason when any step fails; a failed write
// leaves no temporary file behind.
bool replaceFile(const std::string& path, std::string_view bytes, std::string& reason);
