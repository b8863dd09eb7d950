#if defined(__EMSCRIPTEN__)

#include "app/WebPage.h"

#include "app/SaveCommand.h"
#include "app/StateDump.h"
#include "game/persistence/SaveFile.h"
#include "game/persistence/SettingsFile.h"

#include <emscripten.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <string>

namespace {
std::unique_ptr<GameRun> gRun;
std::optional<DataDirectoryLock> gLock;
std::string gReply;

// A file the game writes with its own file code; once it changes, the browser's storage gets a copy.
struct Watched {
    std::string path;
    // What the file looked like when it last went to the browser's storage.
    struct timespec stamp = {};
    off_t size = -1;

    // True once when the file changed since it was last seen.
    bool changed() {
        struct stat st;
        if (::stat(path.c_str(), &st) != 0) return false;
        if (st.st_size == size && st.st_mtim.tv_sec == stamp.tv_sec && st.st_mtim.tv_nsec == stamp.tv_nsec)
            return false;
        size = st.st_size;
        stamp = st.st_mtim;
        return true;
    }
};
// The save and the settings, which share the storage.
Watched gFiles[2];

void persistWhenSaved() {
    bool any = false;
    for (Watched& w : gFiles) any = w.changed() || any;
    if (any) EM_ASM({ Module.qelPersist(); });
}

void browserFrame() {
    const bool goesOn = gRun->frame();
    persistWhenSaved();
    if (goesOn) return;
    emscripten_cancel_main_loop();
    const int status = gRun->finish();
    gLock.reset();
    persistWhenSaved();
    EM_ASM({ Module.qelEnded($0); }, status);
}
} // namespace

void runInBrowser(std::unique_ptr<GameRun> run, std::optional<DataDirectoryLock> lock) {
    gRun = std::move(run);
    gLock = std::move(lock);
    gFiles[0].path = SaveFile::defaultPath();
    gFiles[1].path = SettingsFile::defaultPath();
    // Files already there came from the storage; only later writes need copying back.
    for (Watched& w : gFiles) w.changed();
    // 0: the browser's own rate (requestAnimationFrame), which also stops while the page is hidden.
    emscripten_set_main_loop(browserFrame, 0, 0);
    EM_ASM({ Module.qelStarted(); });
}

extern "C" {
// The same JSON as --dump-state, for the page's window.qel.dumpState().
EMSCRIPTEN_KEEPALIVE const char* qel_dump_state() {
    gReply = gRun ? dumpState(gRun->frameCount()).dump() : "null";
    return gReply.c_str();
}

// The cost of the last frames in milliseconds, for window.qel.frameTimes().
EMSCRIPTEN_KEEPALIVE const char* qel_frame_times() {
    if (!gRun) return "null";
    const FrameTimes::Summary s = gRun->times().summary();
    nlohmann::ordered_json j;
    j["frames"] = s.frames;
    j["tickMeanMs"] = s.tickMeanMs;
    j["tickMaxMs"] = s.tickMaxMs;
    j["presentMeanMs"] = s.presentMeanMs;
    j["presentMaxMs"] = s.presentMaxMs;
    j["intervalMeanMs"] = s.intervalMeanMs;
    gReply = j.dump();
    return gReply.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* qel_save_path() {
    gReply = SaveFile::defaultPath();
    return gReply.c_str();
}

// Checks the file the page wrote at `path` and makes it the save; 0 when it was taken, 1 when not (the reason is
// on the console). The running game holds the data directory already.
EMSCRIPTEN_KEEPALIVE int qel_import_save(const char* path) {
    const int status = importSave(path, false);
    persistWhenSaved();
    return status;
}
}

#endif
