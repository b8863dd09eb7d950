/*
 * Assembles a stage's pause overlay on three canvases of rising order: the HUD button at 5, the
 * panel at 30 and the settings at 31. addPauseKit first makes the PauseMenuController on an object
 * outside those canvases; buildPanel then fills the controller's fields with the bars, texts and
 * marks, and the buttons call back into it through a Ref. The panel's canvas starts inactive, so
 * whatever opens it has to live outside it. The tint and look functions at the top stand apart:
 * they add a component holding two choices to an object the caller has made.
 */
#include "content/scenes/PauseKit.h"

#include "content/scenes/MainMenuScene.h"

#include "content/art/HudArt.h"
#include "content/art/FrontEndArt.h"
#include "content/art/PortraitArt.h"
#include "content/scenes/HudLanguage.h"
#include "content/scenes/OptionsKit.h"
#include "content/sounds/GameSounds.h"
#include "content/texts/PauseTexts.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/ui/Widgets.h"
#include "game/core/GameController.h"
#include "game/core/HUDChangeColorByDifficulty.h"
#include "game/core/HUDClassicDogImageController.h"
#include "game/core/PauseMenuController.h"
#include "game/frontend/ChangeScene.h"
#include "game/frontend/PlayerOptionsMenu.h"

// Hands over both colours and leaves the choice to the component. The HUD's health bar and the
// panel's first bar both come through here, so a change of colour reaches the two together.
void tintByDifficulty(GameObject& bar) {
    auto& tint = bar.addComponent<HUDChangeColorByDifficulty>();
    tint.colorNormalMode = kBarNormal;
    tint.colorOriginalMode = kBarOriginal;
}

// Called once the object has its Image, both in this panel and in the stage HUD.
void followHeroLook(GameObject& portrait) {
    auto& look = portrait.addComponent<HUDClassicDogImageController>();
    look.imagenNewDog = kPortraitDogArt;
    look.imagenClassicDog = kPortraitClassicDogArt;
}

// The same component as for the portrait, given the emblem's pair of pictures.
void followHeroEmblem(GameObject& emblem) {
    auto& look = emblem.addComponent<HUDClassicDogImageController>();
    look.imagenNewDog = kEmblemDogArt;
    look.imagenClassicDog = kEmblemClassicDogArt;
}

namespace {
constexpr Color kPanelEdge{0.36f, 0.80f, 1.0f, 0.95f};
constexpr Color kPanelFill{0.045f, 0.06f, 0.15f, 0.97f};
constexpr Color kTextBright{0.95f, 0.97f, 1.0f, 1};
constexpr Color kTextSoft{0.66f, 0.74f, 0.90f, 1};

// Both anchors fall on one point, so the size delta is the widget's real size and does not follow
// the parent's. The pivot is the point of the widget that lands on `pos`.
RectTransform& place(GameObject& g, Vector2 anchor, Vector2 pivot, Vector2 pos, Vector2 size) {
    auto& rt = g.addComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = anchor;
    rt.pivot = pivot;
    rt.anchoredPosition = pos;
    rt.sizeDelta = size;
    return rt;
}

// A widget placed by its centre, relative to the centre of its parent.
RectTransform& centred(GameObject& g, Vector2 pos, Vector2 size) {
    return place(g, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
}

Image& box(GameObject& g, Color c, float radius) {
    auto& img = g.addComponent<Image>();
    img.color = c;
    img.cornerRadius = radius;
    return img;
}

// A button that a thumb finds: a rounded plate carrying its label.
Button& addButton(GameObject& parent, const char* name, const SceneText& label, float y, Color plate, Color ink,
                  Ref<PauseMenuController> menu, void (PauseMenuController::*op)()) {
    GameObject& g = parent.createChild(name);
    centred(g, {0, y}, {720, 140});
    box(g, plate, 30);
    Text& text = followLanguage(g, label);
    text.fontSize = 62;
    text.bold = true;
    text.color = ink;
    auto& button = g.addComponent<Button>();
    // The menu is looked up again at each tap, so a tap after it is gone does nothing.
    button.onClick.push_back([menu, op] {
        if (PauseMenuController* m = menu.get()) (m->*op)();
    });
    return button;
}

// Borrowed references to what the row created in the scene, so the caller can add components to
// the face and give the bar to the menu. The scene's objects must outlive them.
struct FigureRow {
    GameObject& face;
    Slider& bar;
};

// One row of the panel: the character's portrait, name and bar.
FigureRow addFigureRow(GameObject& panel, const char* who, const char* portrait, float y, Color fill) {
    // `who` names the objects and is also the visible text: "DOG" gives "PortraitDOG", "NameDOG"
    // and "PauseDOGSlider". It does not pass through followLanguage, so it reads the same in any
    // language.
    GameObject& face = panel.createChild(std::string("Portrait") + who);
    centred(face, {-330, y}, {112, 112});
    face.addComponent<Image>().art = portrait;

    GameObject& name = panel.createChild(std::string("Name") + who);
    place(name, {0.5f, 0.5f}, {0, 0.5f}, {-250, y + 26}, {300, 52});
    auto& nameText = name.addComponent<Text>();
    nameText.text = who;
    nameText.fontSize = 42;
    nameText.bold = true;
    nameText.align = Text::Align::Left;
    nameText.color = kTextSoft;

    GameObject& bar = panel.createChild(std::string("Pause") + who + "Slider");
    // Name and bar share a left edge at -250, 24 units right of the portrait's edge at -274.
    // Around the row's y the name fills 0 to 52 above and the bar 8 to 40 below, so they do not
    // touch.
    place(bar, {0.5f, 0.5f}, {0, 0.5f}, {-250, y - 24}, {590, 32});
    auto& slider = bar.addComponent<Slider>();
    slider.minValue = 0;
    slider.maxValue = 4;
    slider.background = {0.10f, 0.13f, 0.24f, 1};
    slider.fill = fill;
    return {face, slider};
}

// Exactly one of the two is shown: the difficulty of the mission.
GameObject& addDifficultyMark(GameObject& panel, const char* name, const char* label, Color plate) {
    GameObject& mark = panel.createChild(name);
    // Both marks are built on this same spot and left active here, so they would cover each other
    // unless the controller, which receives both, hides one.
    centred(mark, {120, 462}, {300, 70});
    box(mark, plate, 35);
    auto& text = mark.addComponent<Text>();
    text.text = label;
    text.fontSize = 44;
    text.bold = true;
    text.color = {0.03f, 0.05f, 0.12f, 1};
    return mark;
}

// The button on the HUD, in the top corner under the lives: a plate with the two bars of the pause sign.
void addPauseButton(Scene& scene, Ref<PauseMenuController> menu, bool landscape) {
    GameObject& canvas = scene.create("PauseButtonCanvas");
    auto& c = canvas.addComponent<Canvas>();
    // Above the HUD's 0 and below the game-over panel's 10, so that panel's backdrop covers the
    // button.
    c.sortingOrder = 5;
    if (landscape) {
        c.turned = true;
        c.referenceResolution = {1920, 1080};
    }
    GameObject& g = canvas.createChild("PauseButton");
    // Pinned by its top right corner, 40 units in and 136 down. Upright, the lives text ends 36 +
    // 80 = 116 units down, which leaves a gap of 20; sideways it ends at 96.
    place(g, {1, 1}, {1, 1}, {-40, -136}, {120, 120});
    box(g, {0.08f, 0.11f, 0.22f, 0.80f}, 28);
    g.addComponent<Button>().onClick.push_back([menu] {
        if (PauseMenuController* m = menu.get()) m->ActivaMenuPause();
    });
    // Strokes 20 wide, centred at -17 and 17, leave a gap of 14 between them.
    for (float x : {-17.0f, 17.0f}) {
        GameObject& stroke = g.createChild("PauseSign");
        centred(stroke, {x, 0}, {20, 60});
        box(stroke, kTextBright, 6);
    }
}

// Returns the card, for what other kits add to it.
GameObject& buildPanel(GameObject& root, PauseMenuController& menu) {
    GameObject& dim = root.createChild("Dim");
    auto& rt = dim.addComponent<RectTransform>();
    // Stretched from corner to corner, so the dim covers the canvas whatever its shape.
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    rt.sizeDelta = {0, 0};
    dim.addComponent<Image>().color = {0.0f, 0.01f, 0.04f, 0.74f};

    GameObject& frame = root.createChild("PanelFrame");
    centred(frame, {0, 0}, {920, 1460});
    box(frame, kPanelEdge, 44);
    GameObject& panel = frame.createChild("Panel");
    // Eight units of the frame stay visible on each side as the bright edge.
    centred(panel, {0, 0}, {904, 1444});
    box(panel, kPanelFill, 38);

    GameObject& title = panel.createChild("PauseTitle");
    centred(title, {0, 612}, {800, 140});
    Text& titleText = followLanguage(title, pauseLine("pause.title"));
    titleText.fontSize = 120;
    titleText.bold = true;
    titleText.color = {0.55f, 0.92f, 1.0f, 1};

    GameObject& rule = panel.createChild("TitleRule");
    centred(rule, {0, 530}, {720, 4});
    box(rule, {0.36f, 0.80f, 1.0f, 0.45f}, 2);

    GameObject& difficulty = panel.createChild("DifficultyLabel");
    place(difficulty, {0.5f, 0.5f}, {0, 0.5f}, {-380, 462}, {320, 60});
    Text& difficultyText = followLanguage(difficulty, pauseLine("pause.difficulty"));
    difficultyText.fontSize = 40;
    difficultyText.bold = true;
    difficultyText.align = Text::Align::Left;
    difficultyText.color = kTextSoft;
    menu.selectedNormalDif = &addDifficultyMark(panel, "selectedNormalDif", "Normal", kBarNormal);
    menu.selectedOriginalDif = &addDifficultyMark(panel, "selectedOriginalDif", "Original", kBarOriginal);

    // The rows stand 130 apart, from 340 down to -50. With portraits 112 tall, 18 units stay free
    // between neighbours.
    FigureRow dog = addFigureRow(panel, "DOG", kPortraitDogArt, 340, kBarNormal);
    // The green passed above is just the starting fill: this bar alone of the four also gets the
    // difficulty tint, while the wingmen keep the fixed colours given to them.
    tintByDifficulty(dog.bar.gameObject());
    followHeroLook(dog.face);
    menu.PauseDogSlider = &dog.bar;
    menu.PauseCatSlider = &addFigureRow(panel, "CAT", kPortraitCatArt, 210, {1.0f, 0.66f, 0.26f, 1}).bar;
    menu.PauseHawkSlider = &addFigureRow(panel, "HAWK", kPortraitHawkArt, 80, {0.45f, 0.72f, 1.0f, 1}).bar;
    menu.PauseRizoSlider = &addFigureRow(panel, "RIZO", kPortraitRizoArt, -50, {0.78f, 0.56f, 1.0f, 1}).bar;

    GameObject& score = panel.createChild("PauseScoreText");
    place(score, {0.5f, 0.5f}, {0, 0.5f}, {-380, -168}, {540, 80});
    auto& scoreText = score.addComponent<Text>();
    // Stands here until the controller, which gets this widget below, writes the real score; the
    // lives text works the same way.
    scoreText.text = "Score 0";
    scoreText.fontSize = 56;
    scoreText.bold = true;
    scoreText.align = Text::Align::Left;
    scoreText.color = kTextBright;
    menu.PauseScoreText = &scoreText;

    GameObject& icon = panel.createChild("PauseLivesIcon");
    centred(icon, {212, -168}, {72, 72});
    icon.addComponent<Image>().art = kHudShipIconArt;
    GameObject& lives = panel.createChild("PauseLiveText");
    place(lives, {0.5f, 0.5f}, {0, 0.5f}, {256, -168}, {150, 80});
    auto& livesText = lives.addComponent<Text>();
    livesText.text = "x 3";
    livesText.fontSize = 56;
    livesText.bold = true;
    livesText.align = Text::Align::Left;
    livesText.color = kTextBright;
    menu.PauseLiveText = &livesText;

    Ref<PauseMenuController> m = &menu;
    // The three buttons sit 162 apart and are 140 tall, so 22 units part them. The lowest ends at
    // -694 and the card at -722, so a fourth needs a taller card or closer rows.
    addButton(panel, "ResumeButton", pauseLine("pause.resume"), -300, {0.36f, 0.86f, 1.0f, 1},
              {0.02f, 0.05f, 0.13f, 1}, m, &PauseMenuController::ResumeGame);
    Button& restart = addButton(panel, "RestartButton", pauseLine("pause.restart"), -462, {0.17f, 0.23f, 0.42f, 1},
                                kTextBright, m, &PauseMenuController::RestartLevel);
    // The controller gets the button's whole object, not the Button component, so it can switch
    // plate, label and tap area together.
    menu.restartLevelButton = &restart.gameObject();
    addButton(panel, "ExitButton", pauseLine("pause.exit"), -624, {0.34f, 0.11f, 0.16f, 1}, {1.0f, 0.78f, 0.74f, 1},
              m, &PauseMenuController::ExitGame);
    return panel;
}
} // namespace

PauseMenuController& addPauseKit(Scene& scene, GameController& stage, bool landscape) {
    // The controller has an object of its own because the panel's canvas is switched off below,
    // and a component on that canvas would go inactive with it.
    GameObject& core = scene.create("PauseMenu");
    auto& menu = core.addComponent<PauseMenuController>();
    menu.scriptGameController = &stage;
    // The scene changer below starts with the same name, so the menu and the changer agree on
    // where leaving leads.
    menu.nombreMenuPrincipal = std::string(kMainMenuSceneName);

    // Its own scene changer: leaving overwrites the target, so it is never the gate's.
    GameObject& leave = scene.create("PauseChangeScene");
    auto& change = leave.addComponent<ChangeScene>();
    change.nombreESCENANueva = std::string(kMainMenuSceneName);
    menu.scriptChangeScene = &change;

    GameObject& root = scene.create("PauseCanvas");
    auto& canvas = root.addComponent<Canvas>();
    // Higher than the game-over panel (10) and the failed-save notice (20), so the pause panel
    // covers both.
    canvas.sortingOrder = 30;
    if (landscape) {
        // The tall panel, scaled down to the low turned screen.
        canvas.turned = true;
        // The frame is 1460 tall, more than the 1080 of the turned HUD canvas; in a height of 1600
        // it keeps 70 units above and below.
        canvas.referenceResolution = {1080, 1600};
    }
    root.addComponent<AudioSource>().clip = sounds::kPause;
    GameObject& card = buildPanel(root, menu);
    // Hidden from the first frame: the menu's own first start, which hides it too, waits for the fade-in.
    root.setActive(false);
    menu.pauseCanvas = &root;

    addPauseButton(scene, &menu, landscape);

    // The player's settings, over the panel: in the top corner of its card.
    PlayerOptionsMenu& options = addOptionsKit(scene, canvas.sortingOrder + 1, landscape);
    options.onlyWhilePaused = true;
    // At the title's height, ending at 372 + 60 = 432, 20 units inside the card's right edge at
    // 452. As a child of the card it is hidden along with the panel.
    addOptionsButton(card, "OptionsButton", {372, 612}, &options);
    return menu;
}
