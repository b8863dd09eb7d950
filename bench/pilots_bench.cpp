// The mission against players of three kinds: N seeds of each pilot (skilled, casual, idle) on "Normal" and on
// "Original", each run headless from its own data directory in a process of its own, four at a time. Prints per pilot
// and stage how many runs reached and cleared it, the lives and health lost there, the stage times at which lives
// were lost, the longest stretch with no enemy on screen and where it began, then the mission's win rate and length,
// and how often stage 1's wingmen were still flying when their time was up.
// The idle pilot also starts each stage directly, since from the start it never gets past the first.
//   QEL_PILOT_SEEDS=N (default 12; seeds 1000..1000+N-1, or QEL_PILOT_FIRST_SEED), QEL_PILOT_JOBS=J (default 4),
//   QEL_PILOTS=casual,idle (default all three), QEL_PILOT_DIFFICULTIES=Normal (default both).
#include "app/Autopilot.h"
#include "app/RunStart.h"
#include "content/Content.h"
#include "content/PhysicsLayers.h"
#include "content/sounds/GameSounds.h"
#include "engine/Engine.h"
#include "engine/loop/EngineReset.h"
#include "engine/loop/FrameLoop.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/bosses/LandsapeGameController.h"
#include "game/core/FinalResultsScreenController.h"
#include "game/core/GameController.h"
#include "game/core/SharedState.h"
#include "game/frontend/ChangeScene.h"
#include "game/story/MasterDialogController.h"
#include "game/persistence/SaveFile.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {
constexpr long long kFrameLimit = 216000;
constexpr int kStages = 3;
// A wingman that has been hit out of the fight shows this much energy, or less.
constexpr float kRetired = 0.3f;

struct StageRun {
    bool reached = false, cleared = false;
    int livesLost = 0;
    float healthLost = 0;
    double seconds = 0;        // every frame in the stage, retries included
    double longestEmpty = 0;   // seconds in play with no enemy on screen, at most
    float emptyFrom = 0;       // the stage time at which that stretch began
    std::vector<float> deaths; // stage time of each life lost
    std::vector<float> empties; // stage time at which each stretch of more than 10 s with nothing on screen began
};

// Stage 1's wingmen: of the tries that lasted past their time, how many saw each one still flying.
struct Wingmen {
    int rizoSeen = 0, rizoFlying = 0, pairSeen = 0, catFlying = 0, hawkFlying = 0;
};

struct Run {
    bool won = false;
    Wingmen wingmen;
    double seconds = 0;
    StageRun stages[kStages];
};

int stageOf(const std::string& scene) {
    for (int i = 0; i < kStages; ++i)
        if (scene == "QelPScene" + std::to_string(i + 1) + "-FP") return i;
    return -1;
}

// Whether anything of the enemy's side, solid and in play, shows on the screen.
bool enemyOnScreen(std::vector<GameObject*>& live) {
    const Camera* camera = Camera::main();
    if (!camera) return false;
    const Vector3 a = camera->viewportToWorldPoint({0, 0, 0}), b = camera->viewportToWorldPoint({1, 1, 0});
    const float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x), z0 = std::min(a.z, b.z), z1 = std::max(a.z, b.z);
    live.clear();
    Runtime::get().activeObjects(live);
    for (GameObject* g : live) {
        if (g->layer != PhysicsLayers::Enemy || !g->activeInHierarchy()) continue;
        const Collider* c = g->getComponent<Collider>();
        if (!c || !c->enabled()) continue;
        const Bounds box = c->bounds();
        if (box.center.x + box.extents.x >= x0 && box.center.x - box.extents.x <= x1 &&
            box.center.z + box.extents.z >= z0 && box.center.z - box.extents.z <= z1)
            return true;
    }
    return false;
}

// `start`: the scene the run starts in; a stage counts as that stage of the mission.
Run play(PilotSkill skill, AutopilotDifficulty difficulty, uint64_t seed, const std::string& start) {
    const auto data = std::filesystem::temp_directory_path() /
                      ("qel-bench-pilots-" + std::to_string(getpid()) + "-" + std::to_string(seed));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    Log::setEcho(false);
    Application::setPersistentDataPath(data.string());
    registerContent();
    Engine::resetAll();
    restoreSharedDefaults();
    if (difficulty == AutopilotDifficulty::Original) {
        // "Original" is offered once the mission has been won on "Normal": a save that says so.
        FinalResultsScreenController::primeraVezFinalizadoPrologueNormal = true;
        (void)SaveFile::write(SaveFile::defaultPath(), SaveFile::captureCleared());
        restoreSharedDefaults();
    }
    if (start != "QelSplash") {
        startRun(start);
        // A stage started directly on "Original" carries that mission's lives and one-hit hull.
        if (difficulty == AutopilotDifficulty::Original) {
            ChangeScene::escribeNuevaMision("Original");
            MasterDialogController::escenaActual = start;
        }
    }
    Random::seed(seed);
    Autopilot pilot(difficulty, true, skill, seed);
    SceneManager::loadScene(start);

    Run run;
    std::vector<GameObject*> live;
    std::string scene;
    int stage = -1;
    long long frame = 0, emptySince = -1;
    float emptyFrom = 0;
    bool rizoLooked = false, pairLooked = false;
    int lives = GameController::vidasActualesJugador;
    float health = GameController::MainPlayerHealth;
    while (frame < kFrameLimit && !Application::quitRequested) {
        Input::beginFrame();
        ++frame;
        pilot.feed(frame);
        FrameLoop::tick(1.0f / 60.0f);
        const Scene* active = SceneManager::activeScene();
        if (active && active->name() != scene) {
            scene = active->name();
            const int next = stageOf(scene);
            // A stage left for anything but itself again, the loading screen or the game over is cleared.
            if (stage >= 0 && next != stage && scene != "QelLoadingScreen" && scene != "QelGameOver")
                run.stages[stage].cleared = true;
            if (next >= 0 || (scene != "QelLoadingScreen")) stage = next;
            if (stage >= 0) run.stages[stage].reached = true;
            if (scene == "QelRewardScene") run.won = true;
            emptySince = -1;
            rizoLooked = pairLooked = false;
            lives = GameController::vidasActualesJugador;
            health = GameController::MainPlayerHealth;
        }
        if (stage < 0 || stageOf(scene) != stage) continue;
        StageRun& s = run.stages[stage];
        s.seconds += 1.0 / 60.0;
        // RIZO's rescue is over by 130 s; CAT and HAWK, in from 197 s, have flown their 40 s by 250 s.
        const float t = GameController::contadorTiempoFase;
        if (stage == 0 && !GameController::muerteJugador) {
            if (!rizoLooked && t > 130 && t < 135) {
                rizoLooked = true;
                ++run.wingmen.rizoSeen;
                run.wingmen.rizoFlying += GameController::energiaActualRIZO > kRetired;
            }
            if (!pairLooked && t > 250 && t < 255) {
                pairLooked = true;
                ++run.wingmen.pairSeen;
                run.wingmen.catFlying += GameController::energiaActualCAT > kRetired;
                run.wingmen.hawkFlying += GameController::energiaActualHAWK > kRetired;
            }
        }
        if (GameController::vidasActualesJugador < lives) {
            s.livesLost += lives - GameController::vidasActualesJugador;
            s.deaths.push_back(GameController::contadorTiempoFase);
        }
        if (GameController::MainPlayerHealth < health) s.healthLost += health - GameController::MainPlayerHealth;
        lives = GameController::vidasActualesJugador;
        health = GameController::MainPlayerHealth;
        // The stretch with nothing to shoot, counted while the ship is in play.
        // The snake's death ends the landscape stage's fight; the exit flight that follows has nothing to shoot.
        const bool inPlay = GameController::InstanciaMainPlayer.get() && !GameController::muerteJugador &&
                            (stage != 1 || LandsapeGameController::vidaActualSerpiente > 0);
        if (!inPlay || enemyOnScreen(live)) {
            if (emptySince >= 0 && frame - emptySince > 600) s.empties.push_back(emptyFrom);
            emptySince = -1;
        } else {
            if (emptySince < 0) {
                emptySince = frame;
                emptyFrom = GameController::contadorTiempoFase;
            }
            const double empty = static_cast<double>(frame - emptySince) / 60.0;
            if (empty > s.longestEmpty) {
                s.longestEmpty = empty;
                s.emptyFrom = emptyFrom;
            }
        }
    }
    run.seconds = static_cast<double>(frame) / 60.0;
    Engine::resetAll();
    std::filesystem::remove_all(data);
    return run;
}

std::string encode(const Run& r) {
    std::ostringstream o;
    const Wingmen& w = r.wingmen;
    o << r.won << ' ' << r.seconds << ' ' << w.rizoSeen << ' ' << w.rizoFlying << ' ' << w.pairSeen << ' '
      << w.catFlying << ' ' << w.hawkFlying;
    for (const StageRun& s : r.stages) {
        o << ' ' << s.reached << ' ' << s.cleared << ' ' << s.livesLost << ' ' << s.healthLost << ' ' << s.seconds
          << ' ' << s.longestEmpty << ' ' << s.emptyFrom << ' ' << s.deaths.size();
        for (float d : s.deaths) o << ' ' << d;
        o << ' ' << s.empties.size();
        for (float d : s.empties) o << ' ' << d;
    }
    return o.str();
}

Run decode(const std::string& line) {
    std::istringstream in(line);
    Run r;
    Wingmen& w = r.wingmen;
    in >> r.won >> r.seconds >> w.rizoSeen >> w.rizoFlying >> w.pairSeen >> w.catFlying >> w.hawkFlying;
    for (StageRun& s : r.stages) {
        size_t n = 0;
        in >> s.reached >> s.cleared >> s.livesLost >> s.healthLost >> s.seconds >> s.longestEmpty >> s.emptyFrom >> n;
        s.deaths.resize(n);
        for (float& d : s.deaths) in >> d;
        in >> n;
        s.empties.resize(n);
        for (float& d : s.empties) in >> d;
    }
    return r;
}

struct Job {
    PilotSkill skill;
    AutopilotDifficulty difficulty;
    uint64_t seed;
    std::string start = "QelSplash";
    pid_t pid = 0;
    int fd = -1;
    std::string out;
};

long envNumber(const char* name, long fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

bool listed(const char* name, const char* word) {
    const char* v = std::getenv(name);
    if (!v || !*v) return true;
    std::string list = std::string(",") + v + ",";
    return list.find(std::string(",") + word + ",") != std::string::npos;
}

const char* nameOf(PilotSkill s) { return s == PilotSkill::Skilled ? "skilled" : s == PilotSkill::Casual ? "casual" : "idle"; }

void report(const char* title, const std::vector<Run>& runs) {
    const double n = static_cast<double>(runs.size());
    int wins = 0;
    double length = 0;
    Wingmen w;
    for (const Run& r : runs) {
        wins += r.won;
        length += r.seconds;
        w.rizoSeen += r.wingmen.rizoSeen;
        w.rizoFlying += r.wingmen.rizoFlying;
        w.pairSeen += r.wingmen.pairSeen;
        w.catFlying += r.wingmen.catFlying;
        w.hawkFlying += r.wingmen.hawkFlying;
    }
    std::printf("%s: %d runs, mission won %d (%.0f%%), mean run %.0f s\n", title, static_cast<int>(runs.size()), wins,
                100.0 * wins / n, length / n);
    if (w.rizoSeen || w.pairSeen)
        std::printf("  stage 1 wingmen still flying: RIZO at 130 s in %d of %d tries, CAT and HAWK at 250 s in %d and %d "
                    "of %d\n",
                    w.rizoFlying, w.rizoSeen, w.catFlying, w.hawkFlying, w.pairSeen);
    std::printf("  stage reached cleared lives_lost health_lost mean_stage_s max_empty_s (from)  lives lost per 30 s of "
                "stage time\n");
    for (int i = 0; i < kStages; ++i) {
        int reached = 0, cleared = 0, lives = 0;
        double health = 0, seconds = 0, empty = 0;
        float emptyFrom = 0;
        std::vector<float> deaths, empties;
        for (const Run& r : runs) {
            const StageRun& s = r.stages[i];
            if (!s.reached) continue;
            ++reached;
            cleared += s.cleared;
            lives += s.livesLost;
            health += s.healthLost;
            seconds += s.seconds;
            if (s.longestEmpty > empty) {
                empty = s.longestEmpty;
                emptyFrom = s.emptyFrom;
            }
            deaths.insert(deaths.end(), s.deaths.begin(), s.deaths.end());
            empties.insert(empties.end(), s.empties.begin(), s.empties.end());
        }
        const auto histogram = [](const std::vector<float>& times, int width) {
            std::map<int, int> bins;
            for (float d : times) ++bins[static_cast<int>(d) / width * width];
            std::string at;
            for (const auto& [from, count] : bins)
                at += std::to_string(from) + "-" + std::to_string(from + width) + ":" + std::to_string(count) + " ";
            return at;
        };
        std::string at = histogram(deaths, 30);
        if (!empties.empty()) at += " empty over 10 s from " + histogram(empties, 10);
        std::printf("  %5d %7d %7d %10d %11.0f %12.0f %11.1f (%4.0f)  %s\n", i + 1, reached, cleared, lives, health,
                    reached ? seconds / reached : 0.0, empty, emptyFrom, at.c_str());
    }
}
} // namespace

int main() {
    const long seeds = envNumber("QEL_PILOT_SEEDS", 12);
    const long first = envNumber("QEL_PILOT_FIRST_SEED", 1000);
    const long jobs = std::max(1L, envNumber("QEL_PILOT_JOBS", 4));
    std::vector<Job> all;
    for (AutopilotDifficulty d : {AutopilotDifficulty::Normal, AutopilotDifficulty::Original}) {
        if (!listed("QEL_PILOT_DIFFICULTIES", d == AutopilotDifficulty::Normal ? "Normal" : "Original")) continue;
        for (PilotSkill p : {PilotSkill::Skilled, PilotSkill::Casual, PilotSkill::Idle}) {
            if (!listed("QEL_PILOTS", nameOf(p))) continue;
            for (long i = 0; i < seeds; ++i) all.push_back({p, d, static_cast<uint64_t>(first + i)});
        }
        if (listed("QEL_PILOTS", "idle"))
            for (int stage = 2; stage <= kStages; ++stage)
                for (long i = 0; i < seeds; ++i)
                    all.push_back({PilotSkill::Idle, d, static_cast<uint64_t>(first + i),
                                   "QelPScene" + std::to_string(stage) + "-FP"});
    }
    // Each run in a child process: the game's state is the process's, and four at a time fill the machine's share.
    size_t next = 0, running = 0, done = 0;
    while (done < all.size()) {
        while (running < static_cast<size_t>(jobs) && next < all.size()) {
            Job& j = all[next++];
            int p[2];
            if (pipe(p) != 0) return 1;
            std::fflush(nullptr);
            j.pid = fork();
            if (j.pid == 0) {
                close(p[0]);
                const std::string line = encode(play(j.skill, j.difficulty, j.seed, j.start)) + "\n";
                if (write(p[1], line.data(), line.size()) < 0) _exit(1);
                _exit(0);
            }
            close(p[1]);
            j.fd = p[0];
            ++running;
        }
        int status = 0;
        const pid_t ended = wait(&status);
        for (Job& j : all)
            if (j.pid == ended && j.fd >= 0) {
                char buf[4096];
                for (ssize_t k; (k = read(j.fd, buf, sizeof buf)) > 0;) j.out.append(buf, static_cast<size_t>(k));
                close(j.fd);
                j.fd = -1;
                --running;
                ++done;
            }
    }
    std::map<std::string, std::vector<Run>> groups;
    std::vector<std::string> order;
    for (const Job& j : all) {
        std::string title = std::string(nameOf(j.skill)) + " on " +
                            (j.difficulty == AutopilotDifficulty::Original ? "Original" : "Normal");
        if (j.start != "QelSplash") title += ", from " + j.start;
        if (!groups.count(title)) order.push_back(title);
        if (!j.out.empty()) groups[title].push_back(decode(j.out));
        else groups[title];
    }
    for (const std::string& title : order) report(title.c_str(), groups[title]);
    return 0;
}
