// Inventory of the first-run language screen: a starfield backdrop with a planet, the game's name, and a panel
// that fades in with the two language buttons, the line naming the chosen language, and the way on to the menu.
#include "content/scenes/LanguageSelectScene.h"

#include "content/scenes/FadeKit.h"
#include "content/scenes/MainMenuScene.h"
#include "content/sounds/GameSounds.h"
#include "content/texts/LanguageSelectTexts.h"
#include "content/scenes/FrontEndUi.h"
#include "engine/audio/AudioSource.h"
#include "engine/presentation/AnimatorBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Widgets.h"
#include "game/core/HUDTextLanguageController.h"
#include "game/frontend/ChangeScene.h"
#include "game/frontend/FadeScene.h"
#include "game/frontend/QelLanguageSelect.h"
#include "game/persistence/JSONController.h"
#include "game/persistence/SaveScript.h"

#include <memory>
#include <string>
#include <vector>

namespace {

const Color kInk{0.93f, 0.96f, 1.0f, 1};
const Color kAccent{0.38f, 0.86f, 1.0f, 1};
const Color kMuted{0.62f, 0.68f, 0.82f, 1};

// The panel fades in when "mostrarMenu" turns on, and out when it turns off.
const AnimatorController& panelAnimation() {
    // Built at the first call and kept for the whole run, because the panel's Animator stores the
    // address of this controller, not a copy.
    static const AnimatorController anim = AnimatorBuilder::fadeOnBool("LanguagePanel", "mostrarMenu", 0.3f);
    return anim;
}

// Adds a new RectTransform, so it is meant for an object that has none yet. The anchors keep their
// defaults; code that needs others sets them afterwards, as the glow bands do.
RectTransform& place(GameObject& g, Vector2 pos, Vector2 size) {
    auto& rt = g.addComponent<RectTransform>();
    rt.anchoredPosition = pos;
    rt.sizeDelta = size;
    return rt;
}

// With the anchors on the parent's corners and a zero sizeDelta, the rect equals the parent's at
// whatever size the screen has.
void stretch(GameObject& g) {
    auto& rt = g.addComponent<RectTransform>();
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    rt.sizeDelta = {0, 0};
}

// The text is left without words: the caller sets them, registers the label in Labels, or hands it
// to the screen component.
Text& label(GameObject& parent, const char* name, Vector2 pos, Vector2 size, float fontSize, Color color) {
    GameObject& g = parent.createChild(name);
    place(g, pos, size);
    auto& t = g.addComponent<Text>();
    t.fontSize = fontSize;
    t.color = color;
    return t;
}

// The few labels that follow the language as soon as it changes.
struct Labels {
    std::vector<std::pair<Ref<Text>, const SceneText*>> entries;
    void add(Text& t, const char* key) { entries.emplace_back(&t, &languageSelectLine(key)); }
    void refresh() const {
        const bool es = HUDTextLanguageController::idiomaDelJuego == "ES";
        for (const auto& [text, line] : entries)
            if (Text* t = text.get()) t->text = es ? line->es : line->ing;
    }
};

void buildBackdrop(Scene& scene) {
    GameObject& root = scene.create("BackdropCanvas");
    root.addComponent<Canvas>().sortingOrder = -10;
    GameObject& sky = root.createChild("Sky");
    stretch(sky);
    sky.addComponent<Image>().color = {0.015f, 0.02f, 0.06f, 1};

    // A fixed scatter of stars, brighter ones larger.
    for (int i = 0; i < 46; ++i) {
        GameObject& star = root.createChild("Star");
        // The multipliers spread the index over the screen without a random source, so the sky is
        // the same at each visit. Star 3 gets x = 1191 % 1040 - 520 = -369 and y = 2283 % 1880 -
        // 940 = -537.
        const float x = static_cast<float>((i * 397) % 1040) - 520.0f;
        const float y = static_cast<float>((i * 761) % 1880) - 940.0f;
        // The test for 7 comes first, so star 21, a multiple of both 7 and 3, gets the large size
        // 9 and not 6.
        const float s = i % 7 == 0 ? 9.0f : (i % 3 == 0 ? 6.0f : 4.0f);
        place(star, {x, y}, {s, s});
        auto& img = star.addComponent<Image>();
        img.color = {0.8f, 0.88f, 1.0f, i % 7 == 0 ? 0.95f : 0.55f};
        img.cornerRadius = s * 0.5f;
    }

    // A faint glow rising from the bottom edge, like a planet's limb just out of sight: thin bands, brighter
    // toward the edge.
    for (int i = 0; i < 16; ++i) {
        GameObject& g = root.createChild("HorizonGlow");
        // Each band's centre lies 24 above the last, equal to its height, so they stack without
        // gaps: band 0 sits at -948 and band 15 at -588.
        place(g, {0, -960.0f + 12.0f + 24.0f * static_cast<float>(i)}, {1080, 24});
        // Replaces the fixed width set by place: the anchors now span the parent's width, so
        // sizeDelta.x must drop to 0, or 1080 would be added to that width.
        g.getComponent<RectTransform>()->anchorMin = {0, 0.5f};
        g.getComponent<RectTransform>()->anchorMax = {1, 0.5f};
        g.getComponent<RectTransform>()->sizeDelta = {0, 24};
        // The alpha falls in equal steps from 0.30 at the bottom band to about 0.019 at band 15,
        // so the glow has no hard upper edge.
        g.addComponent<Image>().color = {0.22f, 0.40f, 1.0f, 0.30f * (1.0f - static_cast<float>(i) / 16.0f)};
    }
}

void buildTitle(Scene& scene, Labels& labels) {
    GameObject& root = scene.create("TitleCanvas");
    root.addComponent<Canvas>();
    Text& name = label(root, "GameName", {0, 600}, {1000, 300}, 280, kAccent);
    name.text = "QEL";
    name.bold = true;
    Text& sub = label(root, "Subtitle", {0, 400}, {1000, 80}, 56, kMuted);
    labels.add(sub, "subtitle");
}

// Background, caption and button live on one object, which is why the caller can fetch the caption
// from the returned button with getComponent.
Button& bigButton(GameObject& parent, const char* name, Vector2 pos, Vector2 size, const char* caption,
                  float fontSize, Color fill) {
    GameObject& g = parent.createChild(name);
    place(g, pos, size);
    auto& img = g.addComponent<Image>();
    img.color = fill;
    img.cornerRadius = 36;
    auto& t = g.addComponent<Text>();
    t.fontSize = fontSize;
    t.color = kInk;
    t.text = caption;
    t.bold = true;
    return g.addComponent<Button>();
}

void buildLanguageSelect(Scene& scene) {
    Labels labels;
    buildBackdrop(scene);
    buildTitle(scene, labels);

    // The save kit: the screen writes the settings at once, and the first run creates the file this way.
    GameObject& saveObj = scene.create("SaveScript");
    saveObj.addComponent<JSONController>();
    auto& save = saveObj.addComponent<SaveScript>();

    GameObject& panelRoot = scene.create("LanguagePanelCanvas");
    panelRoot.addComponent<Canvas>().sortingOrder = 1;
    GameObject& panel = panelRoot.createChild("LanguagePanel");
    stretch(panel);
    panel.addComponent<CanvasGroup>().alpha = 0;
    auto& panelAnim = panel.addComponent<Animator>();
    panelAnim.controller = &panelAnimation();

    GameObject& card = panel.createChild("Card");
    place(card, {0, -130}, {900, 1020});
    auto& cardImg = card.addComponent<Image>();
    cardImg.color = {0.07f, 0.10f, 0.22f, 0.82f};
    cardImg.cornerRadius = 48;

    Text& heading = label(panel, "Heading", {0, 300}, {860, 90}, 60, kMuted);
    labels.add(heading, "heading");
    Button& english = bigButton(panel, "ButtonEnglish", {0, 130}, {760, 190}, "ENGLISH", 84, {0.16f, 0.36f, 0.78f, 1});
    Button& spanish = bigButton(panel, "ButtonSpanish", {0, -100}, {760, 190}, "ESPAÑOL", 84, {0.78f, 0.22f, 0.26f, 1});
    // The chosen language's button cannot be pressed again: it is ringed, not faded.
    english.marksChoice = spanish.marksChoice = true;
    Text& selected = label(panel, "LanguageSelected", {0, -270}, {860, 80}, 46, kInk);
    // A new player is told once how the ship is steered; "Drag anywhere" in the settings frees the finger.
    labels.add(label(panel, "HowToSteer", {0, -358}, {860, 60}, 38, kMuted), "steer");

    auto& accept1 = panel.addComponent<AudioSource>();
    accept1.clip = sounds::kUiClick;
    auto& accept2 = spanish.gameObject().addComponent<AudioSource>();
    accept2.clip = sounds::kUiClick;

    frontend::menuMusic(scene);

    auto& screen = scene.create("QelLanguageSelect").addComponent<QelLanguageSelect>();
    screen.audioAceptar1 = &accept1;
    screen.audioAceptar2 = &accept2;
    screen.animMostrarMenusSettings = {&panelAnim};
    screen.tempSettings = 0.5f;
    screen.buttonEnglish = &english;
    screen.buttonSpanish = &spanish;
    screen.textLanguageSelected = &selected;
    screen.scriptDeGuardado = &save;
    screen.textoIdiomaIngles = languageSelectLine("selected").ing;
    screen.textoIdiomaEspanol = languageSelectLine("selected").es;

    // Going on to the menu is a plain change of scene: it stores no stage.
    FadeKit fade = addFadeKit(scene);
    auto& onwards = scene.create("ChangeScene").addComponent<ChangeScene>();
    onwards.scriptFadeFinal = fade.fade;
    Button& go = bigButton(panel, "ButtonContinue", {0, -480}, {560, 150}, "", 62, {0.10f, 0.55f, 0.48f, 1});
    Text& goText = *go.getComponent<Text>();
    labels.add(goText, "continue");
    Ref<ChangeScene> changer = &onwards;
    go.onClick.push_back([changer] {
        if (ChangeScene* c = changer.get()) c->ChangeSceneGLOBAL(std::string(kMainMenuSceneName));
    });

    labels.refresh();
    auto shared = std::make_shared<Labels>(std::move(labels));
    Ref<QelLanguageSelect> s = &screen;
    english.onClick.push_back([s, shared] {
        if (QelLanguageSelect* l = s.get()) l->buttonActivaLanguageEnglish();
        shared->refresh();
    });
    spanish.onClick.push_back([s, shared] {
        if (QelLanguageSelect* l = s.get()) l->buttonActivaLanguageSpanish();
        shared->refresh();
    });
}
} // namespace

void registerLanguageSelectScene() {
    SceneManager::registerScene(std::string(kLanguageSelectSceneName), &buildLanguageSelect);
}
