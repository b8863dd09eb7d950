// Scenes registered by name as builder functions, and the manager that builds, activates and unloads them.
#pragma once

#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

enum class LoadSceneMode { Single, Additive };

// Progress of an asynchronous load: stops at 0.9 until activation is allowed.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    int priority = 0;
    const std::string& sceneName() const { return sceneName_; }

private:
    friend class SceneManager;
    std::string sceneName_;
    LoadSceneMode mode_ = LoadSceneMode::Single;
    Scene* scene_ = nullptr;
    float progress_ = 0;
    bool done_ = false;
    bool cancelled_ = false;
};

using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
public:
    static void registerScene(std::string name, SceneBuilder builder);
    static bool exists(std::string_view name);
    static std::vector<std::string> registeredNames();

    // Loads at the end of the current frame (or at once when no frame is running).
    static void loadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> loadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static void unloadScene(Scene* scene);

    static Scene* activeScene();
    static Scene* findScene(std::string_view name);
    static const std::vector<std::unique_ptr<Scene>>& loadedScenes();

    // Engine-wide background loading priority; recorded, loads are cooperative anyway.
    static inline int backgroundLoadingPriority = 0;

    // Runs pending loads: called by the runtime at frame end.
    static void processFrameEnd();
    static void unloadAll();
    // The scene that holds template prototypes; never activated.
    static Scene& prototypeScene();

private:
    static void activate(Scene* s, LoadSceneMode mode);
};

// Resume once an asynchronous scene load is done.
routine_detail::WaitAwaiter operation(const AsyncOperation& op);
