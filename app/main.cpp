// `qel`: picks a backend, loads the start scene and runs the frame loop; or hands over to the save subcommand.
#include "app/Autopilot.h"
#include "app/CommandLine.h"
#include "app/DataDirectory.h"
#include "app/GameRun.h"
#include "app/InputRecorder.h"
#include "app/InputScript.h"
#include "app/Output.h"
#include "app/RunStart.h"
#include "app/SaveCommand.h"
#include "content/Content.h"
#include "engine/Engine.h"
#include "game/persistence/SaveFile.h"
#include "game/persistence/SettingsFile.h"
#include "game/player/PlayerLifeController.h"
#include "platform/headless/HeadlessPlatform.h"

#if defined(QEL_WITH_SDL)
#include "platform/sdl/SdlPlatform.h"
#endif
#if defined(__EMSCRIPTEN__)
#include "app/WebPage.h"
#endif

#include <algorithm>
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

    // A script that cannot be read, or is not a script, is a file problem, not a bad command line.
    InputScript script;
    if (!cl.inputFile.empty() && !script.load(cl.inputFile, error)) return runError(error);
#if defined(__EMSCRIPTEN__)
    if (cl.dataDir.empty()) cl.dataDir = kWebDataDirectory;
    installBrowserDevice();
#endif
    if (!cl.dataDir.empty()) Application::setPersistentDataPath(cl.dataDir);

    // Checked before anything is opened: an output over the save would replace the player's progress.
    for (const std::string* output : {&cl.recordFile, &cl.screenshot})
        if (!output->empty() && isDataDirectoryFile(*output))
            return usageError("cannot write " + *output + ": it is a file of the data directory " +
                              Application::persistentDataPath() + ", which holds the save");

    registerContent();
    const std::string scene = cl.scene.empty() ? kStartScene : cl.scene;
    if (!SceneManager::exists(scene)) return usageError("unknown scene '" + scene + "'");
    // Held until main returns: one instance at a time writes into a data directory.
    std::optional<DataDirectoryLock> dataLock = openDataDirectory(error);
    if (!dataLock) return runError(error);
    SettingsFile::load();
    // A save that is there but cannot be read is never written over. The window tells the player and plays without
    // saving; a headless run has nobody to tell, so it stops before playing.
    if (cl.headless) {
        const std::string savePath = SaveFile::defaultPath();
        if (SaveFile::ReadOutcome save = SaveFile::read(savePath); save.cannotOpen)
            return runError("the save file cannot be read, so nothing was played and it is left as it is: " +
                            *save.error);
    }

    std::unique_ptr<InputRecorder> recorder;
    if (!cl.recordFile.empty()) {
        recorder = std::make_unique<InputRecorder>();
        if (!recorder->open(cl.recordFile, error)) return runError(error);
    }

    // A recorded run's script names the seed it was played with; the command line's own seed comes first.
    std::optional<uint64_t> seed = cl.seed ? cl.seed : script.seed();
    // Windowed play differs from run to run; headless runs repeat unless told otherwise.
    if (!seed && !cl.headless)
        seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    if (seed) {
        Random::seed(*seed);
        if (recorder) recorder->writeSeed(*seed);
    }

    std::unique_ptr<Platform> platform;
    if (cl.headless) {
        auto headless = std::make_unique<HeadlessPlatform>();
        if (!cl.audioOut.empty() && !headless->recordAudio(cl.audioOut, AudioLibrary::recipes(), error))
            return runError(error);
        platform = std::move(headless);
    } else {
#if defined(QEL_WITH_SDL)
        auto sdl = std::make_unique<SdlPlatform>();
        if (!sdl->init(AudioLibrary::recipes(), error)) {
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
    std::unique_ptr<Autopilot> autopilot;
    if (cl.autopilot)
        autopilot = std::make_unique<Autopilot>(
            cl.difficulty == "Original" ? AutopilotDifficulty::Original : AutopilotDifficulty::Normal, cl.headless,
            cl.pilot == "casual" ? PilotSkill::Casual : cl.pilot == "idle" ? PilotSkill::Idle : PilotSkill::Skilled,
            cl.seed.value_or(0));
    SceneManager::loadScene(scene);
    long long limit =
        cl.frames ? *cl.frames : (cl.headless ? (cl.autopilot ? kAutopilotFrameLimit : kHeadlessFrameLimit) : -1);
    // A recorded run replays to its own end, however long it was; one cut short, to where it stops.
    if (!cl.frames && limit >= 0 && script.endFrame()) limit = std::max(limit, *script.endFrame());
    if (!cl.frames && script.cutShort()) limit = script.lastFrame();
    auto run = std::make_unique<GameRun>(cl, std::move(script), std::move(platform), limit);
    run->record(std::move(recorder));
    run->fly(std::move(autopilot));
#if defined(__EMSCRIPTEN__)
    // The browser calls the frame; main returns at once and the page lives on.
    runInBrowser(std::move(run), std::move(dataLock));
    return 0;
#else
    while (run->frame()) {
    }
    return run->finish();
#endif
}
