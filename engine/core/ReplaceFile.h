// Writes a whole file so that a reader sees the old one or the new one, never a part.
#pragma once

#include <string>
#include <string_view>

struct ReplaceOptions {
    // Makes the folders on the way to the file first (a data directory nothing has made yet).
    bool makeFolders = false;
};

// A regular file (or a missing one) is written to a temporary file of its own beside it (the name, ".tmp" and a
// unique tail), flushed, renamed over it and the rename made durable; a link is followed to the file it points at;
// a device or a pipe (/dev/stdout, /dev/full) is written in place. False with the reason when any step fails; a
// failed write leaves no temporary file behind and the old file as it was.
bool replaceFile(const std::string& path, std::string_view bytes, std::string& reason, ReplaceOptions options = {});

// How many files replaceFile has replaced so far: a reader that only needs to know whether anything was written
// (the browser page copying the data directory to its storage) compares it instead of asking the file system.
unsigned long long replacedFiles();

// What a temporary file of replaceFile's for `path` is named before its unique tail.
inline constexpr const char* kReplaceTempSuffix = ".tmp";
