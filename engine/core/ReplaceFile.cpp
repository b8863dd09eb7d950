/*
 * Replaces a file's content by writing a temporary sibling, flushing it and renaming it over the
 * target. The path is sorted out first: folders are refused, existing files that are not regular
 * go to writeInPlace, and links are resolved. Failures of the system calls are turned from errno
 * into text at once, before a later call can overwrite it.
 */
#include "engine/core/ReplaceFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {
// A write may take only part of the bytes, so the rest is offered again until none is left; an
// interrupted call is repeated.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A zero return sets no errno, so one is supplied for the reason text.
            if (n == 0) errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

std::string lastError() { return std::strerror(errno); }

bool writeInPlace(const std::string& path, std::string_view bytes, std::string& reason) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return reason = lastError(), false;
    bool ok = writeAll(fd, bytes);
    if (!ok) reason = lastError();
    // Closing can report a late write error; an earlier reason is kept.
    if (::close(fd) != 0 && ok) {
        reason = lastError();
        ok = false;
    }
    return ok;
}

void syncFolder(const std::filesystem::path& file) {
    const std::string dir = file.parent_path().string();
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
unsigned long long gReplaced = 0;
} // namespace

unsigned long long replacedFiles() { return gReplaced; }

bool replaceFile(const std::string& path, std::string_view bytes, std::string& reason, ReplaceOptions options) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (options.makeFolders) {
        const fs::path parent = fs::path(path).parent_path();
        if (!parent.empty()) fs::create_directories(parent, ec);
    }
    const fs::file_status st = fs::status(path, ec);
    if (fs::is_directory(st)) return reason = "it is a directory", false;
    if (fs::exists(st) && !fs::is_regular_file(st)) return writeInPlace(path, bytes, reason);

    // Renaming over a link would replace the link; the file it points at is the one to replace.
    fs::path target = path;
    if (fs::is_symlink(fs::symlink_status(path, ec))) {
        fs::path resolved = fs::weakly_canonical(target, ec);
        if (!ec) target = resolved;
    }
    // A name of its own for every write, so two writers never share a temporary file.
    std::string temp = target.string() + kReplaceTempSuffix + "XXXXXX";
    // The X's are filled in within `temp` itself, so the later rename and unlink use the real
    // name.
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return reason = lastError(), false;
    // mkostemp creates the file for its owner only, hence the mode change. The data is flushed
    // before the rename, or a crash could leave the final name on incomplete content.
    bool ok = ::fchmod(fd, 0644) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    if (!ok) reason = lastError();
    if (::close(fd) != 0 && ok) {
        reason = lastError();
        ok = false;
    }
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
        reason = lastError();
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // Makes the rename itself durable; a failure here leaves a complete file either way.
    syncFolder(target);
    // Writes in place return earlier and are not counted.
    ++gReplaced;
    return true;
}
