// Test fixture of the engine: a clean runtime per test, scenes built from lambdas, frames stepped with injected
// input. The game's tests use GameFixture, which also restores the game's class-wide values.
#pragma once

#include "engine/Engine.h"
#include "engine/loop/EngineReset.h"
#include "engine/loop/FrameLoop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <unistd.h>

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::resetAll();
        Log::setEcho(false);
        Random::seed(1);
        // Scenes that save (a death in a stage) write here, never into the user's own save.
        Application::setPersistentDataPath(dataDir().string());
    }
    void TearDown() override {
        Engine::resetAll();
        std::error_code ec;
        std::filesystem::remove_all(dataDir(), ec);
    }

    static std::filesystem::path dataDir() {
        return std::filesystem::temp_directory_path() / ("qel-test-data-" + std::to_string(::getpid()));
    }

    // Registers a scene under a unique name and loads it now (single mode).
    Scene& loadScene(const std::function<void(Scene&)>& build, std::string name = "") {
        if (name.empty()) name = "TestScene" + std::to_string(++sceneCounter_);
        SceneManager::registerScene(name, build);
        SceneManager::loadScene(name);
        return *SceneManager::activeScene();
    }

    // One frame of exactly 1/60 s; `input` feeds this frame's events.
    void frame(const std::function<void()>& input = {}) {
        Input::beginFrame();
        if (input) input();
        FrameLoop::tick(1.0f / 60.0f);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Frames until at least `s` seconds of real time have passed.
    void runSeconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }

private:
    int sceneCounter_ = 0;
};
