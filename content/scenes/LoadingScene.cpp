// Inventory of the loading scene: a camera and listener, its two looks (black, and white before the second
// stage's cutscene) each with a spinner and a progress bar, and the manager that loads the destination.
#include "content/scenes/LoadingScene.h"

#include "content/art/FrontEndArt.h"
#include "content/scenes/FrontEndUi.h"
#include "content/scenes/PauseKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/presentation/AnimatorBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "game/frontend/LoadingScreenManager.h"

#include <string>

using namespace frontend;

namespace {
// The emblem breathes while the destination loads.
const AnimatorController& breathAnimation() {
    static const AnimatorController anim = AnimatorBuilder("LoadingBreath")
                                               .state("Breath", 1.2f)
                                               .loop()
                                               .track(AnimationTrack::Property::LocalScale)
                                               .key(0, Vector3{1, 1, 1})
                                               .key(0.6f, Vector3{1.12f, 1.12f, 1})
                                               .key(1.2f, Vector3{1, 1, 1})
                                               .track(AnimationTrack::Property::Alpha)
                                               .key(0, 0.55f)
                                               .key(0.6f, 1.0f)
                                               .key(1.2f, 0.55f)
                                               .build();
    return anim;
}

struct Look {
    Color background, ring;
};

// One look of the screen: a full backdrop and the breathing emblem in its ring of lights.
GameObject& buildLook(GameObject& canvas, const char* name, const Look& look) {
    GameObject& root = canvas.createChild(name);
    fill(root);
    root.addComponent<Image>().color = look.background;
    starfield(root, kFrontEndStarsArt, look.ring.withAlpha(0.35f));

    GameObject& ring = root.createChild("Ring");
    place(ring, {0.5f, 0.5f}, {0, 80}, {360, 360});
    auto& ringImage = ring.addComponent<Image>();
    ringImage.art = kLoadingRingArt;
    ringImage.color = look.ring;

    GameObject& emblem = root.createChild("Emblem");
    place(emblem, {0.5f, 0.5f}, {0, 80}, {240, 240});
    emblem.addComponent<Image>().art = kEmblemDogArt;
    followHeroEmblem(emblem);
    emblem.addComponent<CanvasGroup>();
    emblem.addComponent<Animator>().controller = &breathAnimation();
    return root;
}

void buildLoading(Scene& scene) {
    Camera& camera = screenCamera(scene, {0, 0, 0, 1});
    auto& ears = camera.gameObject().addComponent<AudioListener>();

    GameObject& canvas = scene.create("LoadingCanvas");
    canvas.addComponent<Canvas>();
    GameObject& black = buildLook(canvas, "BlackFade", {{0, 0, 0, 1}, {1, 1, 1, 1}});
    GameObject& white = buildLook(canvas, "WhiteFade", {{1, 1, 1, 1}, {0.25f, 0.35f, 0.60f, 1}});
    white.setActive(false);
    // The bar reads on both looks; the destination, and so the look, is known only when the screen takes over.
    GameObject& progress = canvas.createChild("Progress");
    place(progress, {0.5f, 0.5f}, {0, -200}, {560, 16});
    auto& bar = progress.addComponent<Slider>();
    bar.minValue = 0;
    bar.maxValue = 1;
    bar.background = {0.35f, 0.40f, 0.52f, 0.55f};
    bar.fill = {0.30f, 0.70f, 1.0f, 1};

    GameObject& manager = scene.create("LoadingScreenManager");
    auto& m = manager.addComponent<LoadingScreenManager>();
    m.blackFade = &black;
    m.whiteFade = &white;
    m.loadSceneMode = LoadSceneMode::Single;
    m.loadThreadPriority = 0;
    m.audioListener = &ears;
    m.barraProgreso = &bar;
}
} // namespace

void registerLoadingScene() { SceneManager::registerScene(std::string(kLoadingSceneName), &buildLoading); }
