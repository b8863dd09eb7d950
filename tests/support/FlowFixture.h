// Test fixture for the scene flow: a scene's fade kit built by hand, a stand-in loading scene, and stepping
// until a named scene is active.
#pragma once

#include "engine/ui/Widgets.h"
#include "game/frontend/FadeScene.h"
#include "game/frontend/FinalSceneLoader.h"
#include "game/frontend/LoadingScreenManager.h"
#include "tests/support/GameFixture.h"

#include <string>

class FlowFixture : public GameFixture {
protected:
    struct Kit {
        FadeScene* fade = nullptr;
        FinalSceneLoader* loader = nullptr;
        CanvasGroup* overlay = nullptr;
    };

    void SetUp() override {
        GameFixture::SetUp();
        Application::quitRequested = false;
    }
    void TearDown() override {
        Application::quitRequested = false;
        GameFixture::TearDown();
    }

    // The overlay with its canvas group, the fade and the loader, as every scene that changes scene holds them.
    static Kit addFade(Scene& s) {
        GameObject& g = s.create("FadeOverlay");
        Kit k;
        k.overlay = &g.addComponent<CanvasGroup>();
        k.fade = &g.addComponent<FadeScene>();
        k.loader = &g.addComponent<FinalSceneLoader>();
        k.fade->scriptCambioEscenaLoading = k.loader;
        return k;
    }

    // A loading scene with its two looks. Registrations outlive the test, so the builder holds nothing of it.
    static void registerLoadingScene() {
        SceneManager::registerScene("QelLoadingScreen", [](Scene& s) {
            GameObject& black = s.create("BlackFade");
            GameObject& white = s.create("WhiteFade");
            white.setActive(false);
            auto& m = s.create("LoadingScreenManager").addComponent<LoadingScreenManager>();
            m.blackFade = &black;
            m.whiteFade = &white;
        });
    }

    static std::string activeName() {
        Scene* s = SceneManager::activeScene();
        return s ? s->name() : std::string();
    }

    // Steps until `name` is the active scene; false when it is not within `maxFrames`.
    bool runUntilScene(const std::string& name, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (activeName() == name) return true;
            frame();
        }
        return activeName() == name;
    }
};
