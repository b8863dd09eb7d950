#if defined(__EMSCRIPTEN__)

#include "app/WebPage.h"

#include "app/SaveCommand.h"
#include "app/StateDump.h"
#include "engine/core/ReplaceFile.h"
#include "game/persistence/SaveFile.h"

#include <emscripten.h>
#include <nlohmann/json.hpp>


#include <string>

namespace {
std::unique_ptr<GameRun> gRun;
std::optional<DataDirectoryLock> gLock;
std::string gReply;

// Every save and settings write goes through replaceFile; once one has, the browser's storage gets a copy. The
// count is read each frame instead of the file system, whose calls cost as much as a frame's game logic here.
unsigned long long gPersisted = 0;

void persistWhenSaved() {
    if (replacedFiles() == gPersisted) return;
    gPersisted = replacedFiles();
    EM_ASM({ Module.qelPersist(); });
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
    // Files already there came from the storage; only later writes need copying back.
    gPersisted = replacedFiles();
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
