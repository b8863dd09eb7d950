// `qel`: picks a backend, loads the start scene and runs the frame loop; or hands over to the save subcommand.
#include "app/Autopilot.h"
#include "app/CommandLine.h"
#include "app/DataDirectory.h"
#include "app/InputRecorder.h"
#include "app/InputScript.h"
#include "app/Output.h"
#include "app/RunStart.h"
#include "app/SaveCommand.h"
#include "app/StateDump.h"
#include "content/Content.h"
#include "engine/Engine.h"
#include "engine/loop/EngineReset.h"
#include "engine/loop/FrameLoop.h"
#include "game/player/PlayerLifeController.h"
#include "platform/headless/HeadlessPlatform.h"

#if defined(QEL_WITH_SDL)
#include "platform/sdl/SdlPlatform.h"
#endif

#include <chrono>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {
// The game starts at the splash, which reads the save itself.
constexpr const char* kStartScene = "QelSplash";
// A headless run without --frames still ends: ten minutes of game, or an hour for the autopilot's whole mission.
constexpr long long kHeadlessFrameLimit = 36000;
constexpr long long kAutopilotFrameLimit = 216000;

int usageError(const std::string& message) {
    std::cerr << "qel: " << message << "\n";
    return 2;
}

// Help and version go to stdout; output that cannot be written is a failure like any other.
int print(const std::string& text, const char* what) {
    std::string why;
    if (writeOut(std::cout, text, why)) return 0;
    std::cerr << "qel: cannot write " << what << " to standard output: " << why << "\n";
    return 1;
}

int runError(const std::string& message) {
    std::cerr << "qel: " << message << "\n";
    return 1;
}
} // namespace

int main(int argc, char** argv) {
    guardStandardStreams();
    std::vector<std::string> args(argv + 1, argv + argc);
    CommandLine cl;
    std::string error;
    if (!CommandLine::parse(args, cl, error)) {
        std::cerr << "qel: " << error << "\n";
        if (cl.unknownArgument) std::cerr << "\n" << CommandLine::usage();
        return 2;
    }
    if (cl.help) return print(CommandLine::usage(), "the help");
    if (cl.version) return print(CommandLine::versionLine() + "\n", "the version");
    if (cl.saveCommand) return runSaveCommand(cl.saveArgs, cl.dataDir);

    InputScript script;
    if (!cl.inputFile.empty() && !script.load(cl.inputFile, error)) return usageError(error);
    if (!cl.dataDir.empty()) Application::setPersistentDataPath(cl.dataDir);

    registerContent();
    const std::string scene = cl.scene.empty() ? kStartScene : cl.scene;
    if (!SceneManager::exists(scene)) return usageError("unknown scene '" + scene + "'");
    // Held until main returns: one instance at a time writes into a data directory.
    std::optional<DataDirectoryLock> dataLock = openDataDirectory(error);
    if (!dataLock) return runError(error);

    InputRecorder recorder;
    if (!cl.recordFile.empty() && !recorder.open(cl.recordFile, error)) return runError(error);

    // A recorded run's script names the seed it was played with; the command line's own seed comes first.
    std::optional<uint64_t> seed = cl.seed ? cl.seed : script.seed();
    // Windowed play differs from run to run; headless runs repeat unless told otherwise.
    if (!seed && !cl.headless)
        seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    if (seed) {
        Random::seed(*seed);
        if (recorder.isOpen()) recorder.writeSeed(*seed);
    }

    std::unique_ptr<Platform> platform;
    if (cl.headless) {
        platform = std::make_unique<HeadlessPlatform>();
    } else {
#if defined(QEL_WITH_SDL)
        auto sdl = std::make_unique<SdlPlatform>();
        if (!sdl->init(error)) {
            std::cerr << "qel: " << error << "\n";
            return 1;
        }
        platform = std::move(sdl);
#else
        return usageError("this build has no window; run with --headless");
#endif
    }

    // Any other start scene gets the save read as the splash would: once, and a stage started directly counts as
    // that stage of the mission.
    if (scene != kStartScene) startRun(scene);
    if (cl.invulnerable) {
        PlayerLifeController::invulnerableForTesting = true;
        Log::warning("invulnerable: the hero takes no damage");
    }
    std::optional<Autopilot> autopilot;
    if (cl.autopilot)
        autopilot.emplace(cl.difficulty == "Original" ? AutopilotDifficulty::Original : AutopilotDifficulty::Normal,
                          cl.headless);
    SceneManager::loadScene(scene);
    const long long limit =
        cl.frames ? *cl.frames : (cl.headless ? (cl.autopilot ? kAutopilotFrameLimit : kHeadlessFrameLimit) : -1);
    long long frame = 0;
    int status = 0;
    bool shotTaken = false;
    bool stdoutLost = false;
    while (limit < 0 || frame < limit) {
        Input::beginFrame();
        recorder.beginFrame(frame + 1);
        if (!platform->pumpEvents()) break;
        ++frame;
        script.feed(frame);
        if (autopilot) autopilot->feed(frame);
        // A replayed frame lasts as long as it did when it was recorded.
        float seconds = platform->frameSeconds();
        if (script.frameSeconds()) seconds = *script.frameSeconds();
        recorder.endFrame(seconds);
        FrameLoop::tick(seconds);
        platform->present();
        if (cl.atFrame && frame == *cl.atFrame) {
            shotTaken = true;
            if (!platform->screenshot(cl.screenshot, error)) {
                std::cerr << "qel: " << error << "\n";
                status = 1;
            }
        }
        if (cl.dumpEvery && frame % *cl.dumpEvery == 0 && print(dumpState(frame).dump() + "\n", "the state") != 0) {
            // Nobody reads the state any more: the run has lost its purpose.
            status = 1;
            stdoutLost = true;
            break;
        }
        if (Application::quitRequested || script.endsHere()) break;
    }
    if (std::string why; !recorder.close(frame, why)) status = runError(why);
    if (cl.atFrame && !shotTaken && !stdoutLost) {
        std::cerr << "qel: the run ended at frame " << frame << ", before the screenshot at frame " << *cl.atFrame
                  << "\n";
        status = 1;
    }
    // A headless run has nobody to see the notice in the window: a failed save fails the run.
    if (std::string why; cl.headless && failedSavesReport(why) > 0) status = runError(why);
    // Beside the state lines, the state at exit is a line of its own too.
    const int indent = cl.dumpEvery ? -1 : 2;
    if (cl.dumpState && !stdoutLost && print(dumpState(frame).dump(indent) + "\n", "the state") != 0) status = 1;
    // Scenes go before the backend that plays their sounds.
    Engine::resetAll();
    platform.reset();
    return status;
}
