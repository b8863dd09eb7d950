#include "app/Output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

void guardStandardStreams() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // The lowest free descriptor is the closed one.
        int got = ::open("/dev/null", O_RDONLY);
        if (got >= 0 && got != fd) ::close(got);
    }
}

bool writeOut(std::ostream& out, std::string_view text, std::string& reason) {
    // The stream keeps no reason of its own; the failed write leaves it in errno.
    errno = 0;
    out << text;
    out.flush();
    if (out) return true;
    reason = errno != 0 ? std::strerror(errno) : "the write failed";
    return false;
}
