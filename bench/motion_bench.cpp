// Motion under displays of any rate, through the game's own run loop: a steady drag of the ship, counting the
// pictures in which the drawn ship stood still, and the snake stage played for 33.3 s of display time at 30 to
// 144 Hz, measuring how fast shots and enemies fly per second and how many game frames run in one. "unpaced" plays one game frame of the display's
// length per picture, as a loop without a pacer does, for comparison.
#include "app/GameRun.h"
#include "app/RunStart.h"
#include "content/Content.h"
#include "content/sounds/GameSounds.h"
#include "engine/Engine.h"
#include "engine/core/MotionBlend.h"
#include "engine/loop/EngineReset.h"
#include "engine/loop/FrameLoop.h"
#include "game/core/GameController.h"
#include "game/core/SharedState.h"
#include "game/player/LandscapePlayerLifeController.h"
#include "game/player/PlayerLifeController.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <unordered_map>

namespace {
void loadScene(const std::string& scene) {
    Log::setEcho(false);
    Application::setPersistentDataPath((std::filesystem::temp_directory_path() / "qel-bench-data").string());
    registerContent();
    Engine::resetAll();
    restoreSharedDefaults();
    Random::seed(5);
    startRun(scene);
    SceneManager::loadScene(scene);
}

void keepHeroAlive() {
    if (GameObject* ship = GameController::InstanciaMainPlayer.get()) {
        if (auto* life = ship->getComponent<PlayerLifeController>()) life->PlayerHealth = 1e9f;
        if (auto* life = ship->getComponent<LandscapePlayerLifeController>()) life->PlayerHealth = 1e9f;
    }
    GameController::muerteJugador = false;
}

// A display of `hz` pictures a second: its time runs by one picture per frameSeconds(), its finger (when given)
// follows the display's time, and each picture is handed to `onPicture`.
class Display : public Platform {
public:
    explicit Display(double hz) : period_(1.0 / hz) {}
    std::function<void(double)> finger;    // called with the display's time as a game frame reads its input
    std::function<void(double)> onPicture; // called with the picture's length
    double time() const { return time_; }

    bool pumpEvents() override {
        keepHeroAlive();
        if (finger) finger(time_);
        return true;
    }
    void present() override {
        if (onPicture) onPicture(period_);
    }
    bool screenshot(const std::string&, std::string& error) override {
        error = "no screenshots here";
        return false;
    }
    float frameSeconds() override {
        time_ += period_;
        return static_cast<float>(period_);
    }

private:
    double period_;
    double time_ = 0;
};

// Plays `seconds` of display time, paced (the game's own loop) or one frame per picture.
void play(Display* display, bool paced, double seconds) {
    if (paced) {
        GameRun run(CommandLine{}, InputScript{}, std::unique_ptr<Platform>(display), -1);
        while (display->time() < seconds) run.frame();
        Engine::resetAll();
        return;
    }
    std::unique_ptr<Platform> owner(display);
    while (display->time() < seconds) {
        const float dt = display->frameSeconds();
        Input::beginFrame();
        display->pumpEvents();
        FrameLoop::tick(dt);
        MotionBlend::setFrameFraction(1);
        display->present();
    }
    Engine::resetAll();
}

Vector2 shipOnScreen() {
    GameObject* ship = GameController::InstanciaMainPlayer.get();
    const Camera* cam = Camera::main();
    if (!ship || !cam) return {540, 400};
    const Vector3 s = cam->worldToScreenPoint(ship->transform().position());
    return {s.x, s.y};
}

// The finger lands on the ship once it has flown in and sweeps it across the field and back at a steady pace;
// every picture of the sweep in which the drawn ship (or, without the blend, the ship itself) did not move counts.
void BM_SteadyDrag(benchmark::State& state) {
    const double hz = static_cast<double>(state.range(0));
    const bool blended = state.range(1) != 0;
    // Ten seconds of sweeps, before the first wave rams the ship off the finger.
    constexpr double kLand = 5.0, kSweep = 4.0, kEnd = 15.0;
    for (auto _ : state) {
        loadScene("QelPScene1-FP");
        auto* display = new Display(hz);
        Vector2 start;
        bool down = false;
        display->finger = [&](double t) {
            if (t < kLand) return;
            if (!down) {
                start = shipOnScreen();
                Input::fingerDown(0, start);
                down = true;
                return;
            }
            // A triangle wave of 700 pixels either way, 350 pixels a second.
            const double phase = std::fmod((t - kLand) / kSweep, 1.0);
            const double tri = phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
            Input::fingerMove(0, {start.x + static_cast<float>(350.0 * (tri + 1) - 350.0), start.y});
        };
        int pictures = 0, still = 0;
        float lastX = 0;
        bool have = false;
        display->onPicture = [&](double) {
            GameObject* ship = GameController::InstanciaMainPlayer.get();
            if (!ship || display->time() < kLand + 1) return;
            const Transform& t = ship->transform();
            const float x = blended ? MotionBlend::drawnPosition(t).x : t.position().x;
            if (have) {
                ++pictures;
                if (std::fabs(x - lastX) < 1e-6f) ++still;
            }
            lastX = x;
            have = true;
        };
        play(display, blended, kEnd);
        state.counters["pictures"] = pictures;
        state.counters["still_pictures"] = still;
    }
}
BENCHMARK(BM_SteadyDrag)
    ->ArgNames({"hz", "blend"})
    ->Args({60, 0})
    ->Args({60, 1})
    ->Args({120, 1})
    ->Args({144, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Mean speed in units per second of display time of the active objects that `pick` chooses, from their poses at the
// pictures that follow new game frames; an object that jumps (handed out anew) is left out of that picture.
struct Speed {
    std::unordered_map<const GameObject*, Vector3> last;
    std::unordered_map<const GameObject*, Vector3> now;
    double distance = 0, objectSeconds = 0;
    void picture(const std::vector<GameObject*>& objects, const std::function<bool(const GameObject&)>& pick,
                 double dt) {
        now.clear();
        for (const GameObject* g : objects) {
            if (!pick(*g)) continue;
            const Vector3 p = g->transform().position();
            now[g] = p;
            auto it = last.find(g);
            if (it == last.end()) continue;
            const float d = (p - it->second).magnitude();
            if (d > 1.0f) continue;
            distance += d;
            objectSeconds += dt;
        }
        last.swap(now);
    }
    double mean() const { return objectSeconds > 0 ? distance / objectSeconds : 0; }
};

void BM_Stage2Speeds(benchmark::State& state) {
    const double hz = static_cast<double>(state.range(0));
    const bool paced = state.range(1) != 0;
    for (auto _ : state) {
        loadScene("QelPScene2-FP");
        auto* display = new Display(hz);
        Speed enemyShots, enemies, heroShots;
        std::vector<GameObject*> objects;
        const long long startFrame = Time::frameCount();
        long long frames = 0;
        double shown = 0; // display time since the last sample
        display->onPicture = [&](double picture) {
            shown += picture;
            const long long ran = Time::frameCount() - startFrame - frames;
            if (ran == 0) return;
            frames += ran;
            const double dt = shown;
            shown = 0;
            objects.clear();
            Runtime::get().activeObjects(objects);
            enemyShots.picture(objects, [](const GameObject& g) { return g.tag == "EnemyShoot"; }, dt);
            heroShots.picture(objects, [](const GameObject& g) { return g.tag == "DisparoJugador"; }, dt);
            enemies.picture(objects, [](const GameObject& g) { return g.tag == "Enemy" || g.tag == "EnemyShip"; },
                            dt);
        };
        play(display, paced, 33.3);
        state.counters["game_frames_per_s"] = static_cast<double>(frames) / 33.3;
        state.counters["enemy_shot_speed"] = enemyShots.mean();
        state.counters["hero_shot_speed"] = heroShots.mean();
        state.counters["enemy_speed"] = enemies.mean();
    }
}
BENCHMARK(BM_Stage2Speeds)
    ->ArgNames({"hz", "paced"})
    ->ArgsProduct({{30, 60, 90, 120, 144}, {1}})
    ->Args({120, 0})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
