// Inventory of the main menu room.
//
// The room is laid out along the world's height: the camera looks straight down like every camera of the game,
// but in perspective, so height is depth. Nearest is the door in its bulkhead (y 48), then a corridor of ribs and
// wall panels (48 down to 24), then the hangar (24 down to 0) with its great window, the ship on its cradle, the
// mission board and the settings console. Layers are drawn from the lowest up, which is from far to near.
#include "content/scenes/MainMenuScene.h"

#include "content/art/MainMenuArt.h"
#include "content/art/PlayerArt.h"
#include "content/art/PortraitArt.h"
#include "content/scenes/FadeKit.h"
#include "content/scenes/FrontEndUi.h"
#include "content/scenes/OpeningScene.h"
#include "content/scenes/OptionsKit.h"
#include "content/scenes/RoomKit.h"
#include "content/sounds/GameSounds.h"
#include "content/texts/MainMenuTexts.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Device.h"
#include "engine/core/GameObject.h"
#include "engine/presentation/AnimatorBuilder.h"
#include "engine/presentation/Renderer.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Widgets.h"
#include "game/core/HUDTextLanguageController.h"
#include "game/frontend/ChangeScene.h"
#include "game/frontend/ControlaMainMenu.h"
#include "game/frontend/FadeScene.h"
#include "game/frontend/OriginalLockedNotice.h"
#include "game/frontend/PlayerOptionsMenu.h"
#include "game/frontend/QelIntroMainMenuController.h"
#include "game/frontend/QelNewGameMenuController.h"
#include "game/frontend/QelSettingsMenuController.h"
#include "game/frontend/SavedGameStatsController.h"
#include "game/persistence/JSONController.h"
#include "game/persistence/SaveScript.h"

#include <string>
#include <utility>
#include <vector>

namespace {
using frontend::fill;
using frontend::place;

// Height at which the hangar ends and the corridor begins. The hangar tube stops here, the mouth
// is drawn here and the corridor tube starts here, so a change moves all three together. The ribs
// (30 and up) and the menu's camera spot (25.5) are plain numbers and have to be moved by hand to
// match.
constexpr float kMouthDepth = 24.0f;

const Color kInk{0.93f, 0.96f, 1.0f, 1};
const Color kAccent{0.38f, 0.86f, 1.0f, 1};
const Color kMuted{0.62f, 0.68f, 0.82f, 1};
// The 0.84 alpha lets a little of the room show through the panels while their text stays
// readable.
const Color kCard{0.04f, 0.06f, 0.13f, 0.84f};
const Color kBlue{0.16f, 0.36f, 0.78f, 1};
const Color kGreen{0.10f, 0.55f, 0.42f, 1};
const Color kRed{0.74f, 0.20f, 0.24f, 1};
const Color kGrey{0.24f, 0.27f, 0.36f, 1};

// ---------------------------------------------------------------- animations

// A panel fades in while "mostrarMenu" is on and out when it goes off.
const AnimatorController& panelAnimation() {
    // Built on the first call and kept for the life of the program. The animators hold only its
    // address, so it must outlive them; one controller serves all the panels, while each animator
    // has its own "mostrarMenu".
    static const AnimatorController anim = AnimatorBuilder::fadeOnBool("MenuPanel", "mostrarMenu", 0.25f);
    return anim;
}

// The chosen mission's strip: it heads the difficulty page once a mission is "selected", its tick lit; the mission
// page itself names the mission on its button alone.
const AnimatorController& missionChosenAnimation() {
    // "Hidden" and "Shown" both hold the strip and its tick at alpha 0; only "Selected" raises
    // them to 1, over 0.25 s. With both bools on, the strip goes from "Hidden" through "Shown" to
    // "Selected", so opening the mission page by itself shows nothing. The tracks marked "Tick"
    // drive the child object of that name, which has to keep it.
    static const AnimatorController anim = AnimatorBuilder("MissionChosen")
                                               .boolParam("mostrarMenu")
                                               .boolParam("selected")
                                               .state("Hidden", 0.25f)
                                               .track(AnimationTrack::Property::Alpha)
                                               .key(0, 0.0f)
                                               .track(AnimationTrack::Property::Alpha, "Tick")
                                               .key(0, 0.0f)
                                               .to("Shown").when("mostrarMenu")
                                               .state("Shown", 0.25f)
                                               .track(AnimationTrack::Property::Alpha)
                                               .key(0, 0.0f)
                                               .track(AnimationTrack::Property::Alpha, "Tick")
                                               .key(0, 0.0f)
                                               .to("Hidden").whenNot("mostrarMenu")
                                               .to("Selected").when("selected")
                                               .state("Selected", 0.25f)
                                               .track(AnimationTrack::Property::Alpha)
                                               .key(0, 0.0f)
                                               .key(0.25f, 1.0f)
                                               .track(AnimationTrack::Property::Alpha, "Tick")
                                               .key(0, 0.0f)
                                               .key(0.25f, 1.0f)
                                               .to("Hidden").whenNot("mostrarMenu")
                                               .to("Shown").whenNot("selected")
                                               .build();
    return anim;
}

// The prompt at the door breathes.
const AnimatorController& promptAnimation() {
    // The first and last keys are both 1.0, so the loop closes without a jump: full at 0 s, 0.35
    // at 0.8 s, full again at 1.6 s. The notice on the new-game panel uses the same pulse.
    static const AnimatorController anim = AnimatorBuilder("TapPrompt")
                                               .state("Pulse", 1.6f)
                                               .loop()
                                               .track(AnimationTrack::Property::Alpha)
                                               .key(0, 1.0f)
                                               .key(0.8f, 0.35f)
                                               .key(1.6f, 1.0f)
                                               .build();
    return anim;
}

// The hero strolls along the hangar's floor now and then.
const AnimatorController& strollAnimation() {
    // The walk crosses 11 units in 4 s (2.75 a second) and comes back in the next 4, so it ends
    // where it began and the return to "Idle" does not move the hero. Its first key is also the
    // position both strolling heroes are created at; change one and the other must follow, or he
    // jumps when the walk starts.
    static const AnimatorController anim = AnimatorBuilder("HeroStroll")
                                               .triggerParam("Animate")
                                               .state("Idle", 2.0f)
                                               .to("Walk").exitTime(1.0f)
                                               .to("Walk").when("Animate")
                                               .state("Walk", 8.0f)
                                               .tag("Animated")
                                               .track(AnimationTrack::Property::LocalPosition)
                                               .key(0, Vector3{-5.5f, 4.0f, -12.4f})
                                               .key(4, Vector3{5.5f, 4.0f, -12.4f})
                                               .key(8, Vector3{-5.5f, 4.0f, -12.4f})
                                               .to("Idle").exitTime(1.0f)
                                               .build();
    return anim;
}

// ---------------------------------------------------------------- the room

AudioSource& sound(GameObject& g, const char* clip) {
    // Only gives the source its clip. Nothing here plays it: the caller passes the returned source
    // to the component that decides when it sounds.
    auto& a = g.addComponent<AudioSource>();
    a.clip = clip;
    return a;
}

// ---------------------------------------------------------------- widgets

// A label that follows the language.
Text& label(GameObject& parent, const char* name, const char* key, Vector2 pos, Vector2 size, float fontSize,
            Color color, bool bold = false) {
    // `name` is the object's name and never appears on screen; `key` picks the text. The label
    // starts with the English version, and both versions go to the language component, so a text
    // written into it by hand would be competing with that component. Texts filled in by a
    // controller are made with frontend::line instead.
    GameObject& g = parent.createChild(name);
    place(g, {0.5f, 0.5f}, pos, size);
    auto& t = g.addComponent<Text>();
    const SceneText& line = mainMenuLine(key);
    t.text = line.ing;
    t.fontSize = fontSize;
    t.color = color;
    t.bold = bold;
    auto& lang = g.addComponent<HUDTextLanguageController>();
    lang.textoING = line.ing;
    lang.textoES = line.es;
    return t;
}

// A plain rounded plate with no behaviour. Callers add it before the labels and buttons that sit
// on it, so that it stays beneath them.
Image& card(GameObject& parent, const char* name, Vector2 pos, Vector2 size, Color color = kCard) {
    GameObject& g = parent.createChild(name);
    place(g, {0.5f, 0.5f}, pos, size);
    auto& img = g.addComponent<Image>();
    img.color = color;
    img.cornerRadius = 40;
    return img;
}

// Image, text and button all live on one object, so a caller can reach the caption with
// getComponent<Text>() on the returned button. The callback outlives the function that builds the
// scene, so it must capture by value; the callers here capture a Ref and test it before use.
Button& button(GameObject& parent, const char* name, const char* key, Vector2 pos, Vector2 size, Color fill,
               std::function<void()> onClick, float fontSize = 64) {
    GameObject& g = parent.createChild(name);
    place(g, {0.5f, 0.5f}, pos, size);
    auto& img = g.addComponent<Image>();
    img.color = fill;
    // The rounding follows the height, so buttons of different sizes keep one shape: 160 high
    // gives a radius of 48, 110 high gives 33.
    img.cornerRadius = size.y * 0.3f;
    auto& t = g.addComponent<Text>();
    t.fontSize = fontSize;
    t.color = kInk;
    t.bold = true;
    // `key` must point to a string, since its first character is read; pass "" and not null for a
    // button without a text of its own. Such a button gets no language component either, so a
    // caption the caller sets afterwards is left alone.
    if (*key != '\0') { // the language buttons name themselves in their own language
        const SceneText& line = mainMenuLine(key);
        t.text = line.ing;
        auto& lang = g.addComponent<HUDTextLanguageController>();
        lang.textoING = line.ing;
        lang.textoES = line.es;
    }
    auto& b = g.addComponent<Button>();
    b.onClick.push_back(std::move(onClick));
    return b;
}

// The save carried out of the game and back in, on a device that can hand files to the player.
void saveTransferRow(GameObject& settingsPanel) {
    // Two buttons 410 wide centred at -215 and 215 span -420 to -10 and 10 to 420, which leaves a
    // gap of 20 between them and fits the card's 900. Their height runs from -770 to -640, inside
    // the taller card that buildMainMenu makes when this row is present.
    button(settingsPanel, "ButtonExportSave", "exportSave", {-215, -705}, {410, 130}, kBlue, [] { Device::exportSave(); },
           46);
    button(settingsPanel, "ButtonImportSave", "importSave", {215, -705}, {410, 130}, kBlue, [] { Device::importSave(); },
           46);
}

// A full-screen panel that fades with "mostrarMenu".
Animator& panel(GameObject& parent, const char* name) {
    // The group starts at alpha 0, so the panel is unseen until its animator gets "mostrarMenu".
    // The group's alpha covers everything placed under the panel, which is why its widgets need no
    // fade of their own. The animator is returned because the menu controllers take lists of
    // animators; callers reach the panel through gameObject().
    GameObject& g = parent.createChild(name);
    fill(g);
    g.addComponent<CanvasGroup>().alpha = 0;
    auto& a = g.addComponent<Animator>();
    a.controller = &panelAnimation();
    return a;
}

// The canvases of this scene take orders 1 (door) to 6 (settings), a higher one being drawn over a
// lower. Those of story mode and settings are created inactive and handed to the controllers; the
// door's and the main menu's are active from the start.
GameObject& canvas(Scene& scene, const char* name, int order, bool active = true) {
    GameObject& g = scene.create(name);
    g.addComponent<Canvas>().sortingOrder = order;
    g.setActive(active);
    return g;
}

// `who` serves as both object name and visible tag, and is the same in both languages. The tag
// covers -385 to -215 and the bar starts at -390, so the name sits on the bar's left end; it is
// created after the bar to lie over it. The value is left for the saved-game controller to set.
Slider& bar(GameObject& parent, const char* name, const char* who, float y, Color fillColor) {
    GameObject& row = parent.createChild(name);
    place(row, {0.5f, 0.5f}, {0, y}, {780, 52});
    auto& s = row.addComponent<Slider>();
    s.fill = fillColor;
    s.background = {0.10f, 0.12f, 0.20f, 0.9f};
    GameObject& tag = parent.createChild(who);
    place(tag, {0.5f, 0.5f}, {-300, y}, {170, 52});
    auto& t = tag.addComponent<Text>();
    t.text = who;
    t.fontSize = 34;
    t.bold = true;
    t.color = kInk;
    return s;
}

// A poster of the mission: the hero's ship over a planet, in the normal or the classic colours.
GameObject& poster(GameObject& parent, const char* name, Vector2 pos, Vector2 size, bool classic, bool titled = true) {
    // Callers make the normal and the classic poster at the same position and hand both to a
    // controller, so only one of the two should be active at a time.
    GameObject& g = parent.createChild(name);
    place(g, {0.5f, 0.5f}, pos, size);
    auto& back = g.addComponent<Image>();
    back.color = classic ? Color{0.30f, 0.16f, 0.08f, 0.95f} : Color{0.05f, 0.10f, 0.26f, 0.95f};
    back.cornerRadius = 30;
    GameObject& face = g.createChild("Hero");
    // With a title the face is smaller and raised by 20 to leave room below; without one it is
    // larger and centred. The saved game's poster, 200 high, gets a face of 124; the mission
    // page's, 460 high and untitled, gets 368.
    const float faceSize = size.y * (titled ? 0.62f : 0.8f);
    place(face, {0.5f, 0.5f}, {0, titled ? 20.0f : 0.0f}, {faceSize, faceSize});
    face.addComponent<Image>().art = classic ? kPortraitClassicDogArt : kPortraitDogArt;
    if (titled)
        frontend::line(g, "PosterTitle", {0, -size.y * 0.5f + 50}, {size.x, 70}, "PROLOGUE", size.y * 0.14f, kAccent,
                       true);
    return g;
}

// ---------------------------------------------------------------- the scene

void buildRoom(Scene& scene, GameObject& cameraObj, RoomDepthCulling& culling) {
    (void)cameraObj;
    // Height alone decides what covers what, so the order of these calls is free, but the y values
    // are not: the ship at 3.2 must stay above its cradle at 2.8, and the strolling hero at 4
    // passes in front of both.
    Room room{scene, culling};
    room.layer("HangarWall", kMenuHangarWallArt, {0, 0, 0});
    room.layer("MissionBoard", kMenuBoardArt, {-5.6f, 1.5f, -3.0f}, {}, {1.15f, 1, 1.15f});
    room.layer("SettingsConsole", kMenuConsoleArt, {5.6f, 2.0f, -5.0f}, {}, {1.1f, 1, 1.1f});
    room.layer("ShipCradle", kMenuCradleArt, {0, 2.8f, -12.2f}, {}, {1.4f, 1, 1.4f});
    room.layer("HeroShip", kPlayerShipArt, {0, 3.2f, -7.4f}, {0, 180, 0}, {3.3f, 1, 3.3f});
    // The two tubes share kMouthDepth as end and start, so the walls meet at the mouth without a
    // gap.
    room.tube("HangarWalls", kHangarHalfX, kHangarHalfZ, 0, kMouthDepth);
    room.layer("CorridorMouth", kMenuMouthArt, {0, kMouthDepth, 0});
    room.tube("CorridorWalls", kCorridorHalfX, kCorridorHalfZ, kMouthDepth, kRoomDoorDepth);
    // The ribs stand 5 apart between the mouth and the door. The corridor spot at 37 lies between
    // two of them, so the camera there has passed the ribs at 45 and 40 and still has those at 35
    // and 30 ahead.
    for (float y : {45.0f, 40.0f, 35.0f, 30.0f}) room.layer("CorridorRib", kMenuRibArt, {0, y, 0});
}

void buildMainMenu(Scene& scene) {
    // The save kit: the saved-game panel reads it, settings write it, new game and continue go through it.
    GameObject& saveObj = scene.create("SaveScript");
    // One SaveScript serves the whole menu: the scene changer, the saved-game panel and the
    // settings are all given this same one, so they work on the same save.
    saveObj.addComponent<JSONController>();
    auto& save = saveObj.addComponent<SaveScript>();

    frontend::menuMusic(scene);

    // ---- camera, its spots and the room
    const RoomCamera roomCamera = buildRoomCamera(scene, sounds::kPickup);
    GameObject& cam = roomCamera.camera;
    AudioSource& moveSound = roomCamera.moveSound;
    RoomDepthCulling& culling = roomCamera.culling;
    buildRoom(scene, cam, culling);

    // The spots are places for the camera, listed by height: it starts at 62, above the door at
    // 48, and comes down through the corridor to 25.5, just short of the hangar's mouth at 24. The
    // story and settings spots lie beyond the mouth, inside the hangar.
    GameObject& spotDoor = roomSpot(scene, "SpotDoor", {0, 62, 0});
    GameObject& spotCorridor = roomSpot(scene, "SpotCorridor", {0, 37, 0.5f});
    GameObject& spotMenu = roomSpot(scene, "SpotMenu", {0, 25.5f, 0});
    GameObject& spotStory = roomSpot(scene, "SpotStory", {0, 14, -11.5f});
    GameObject& spotSettings = roomSpot(scene, "SpotSettings", {5.6f, 11, -9.5f});
    // Slightly closer to the console than SpotSettings: 0.4 lower and 0.2 along z. The intro
    // controller gets both, so the two should be moved together.
    GameObject& spotSettingsExact = roomSpot(scene, "SpotSettingsExact", {5.6f, 10.6f, -9.3f});
    // Half a unit below the menu spot and a little off its axis; it is handed over as the
    // auxiliary point for the way back to the menu.
    GameObject& spotReturn = roomSpot(scene, "SpotReturn", {0, 25, 0.3f});

    // A second Room over the same scene and the same culling as the one in buildRoom, so the
    // door's pieces are registered along with the rest of the room.
    Room room{scene, culling};
    const RoomDoor door = buildRoomDoor(room);
    GameObject& doorObj = door.door;
    GameObject& doorOpen = door.open;
    GameObject& doorClosed = door.closed;
    AudioSource& doorSound = door.sound;

    // The hero strolling in the hangar, in each look.
    GameObject& dog = scene.create("DogPaseandoControlRoom");
    // Same place as the first key of the walk, so the hero does not jump when it starts.
    dog.transform().setPosition({-5.5f, 4.0f, -12.4f});
    dog.transform().setLocalScale({1.6f, 1, 1.6f});
    dog.addComponent<Renderer>().art = kPortraitDogArt;
    dog.addComponent<Animator>().controller = &strollAnimation();
    // Both looks start inactive and share one animation; the saved-game controller is given the
    // two of them. Activating both would draw one over the other.
    dog.setActive(false);
    GameObject& classicDog = scene.create("ClassicDogPaseandoControlRoom");
    classicDog.transform().setPosition({-5.5f, 4.0f, -12.4f});
    classicDog.transform().setLocalScale({1.6f, 1, 1.6f});
    classicDog.addComponent<Renderer>().art = kPortraitClassicDogArt;
    classicDog.addComponent<Animator>().controller = &strollAnimation();
    classicDog.setActive(false);

    // ---- the components
    GameObject& menuObj = scene.create("QelMainMenu");
    // The five controllers share one object but do not look each other up here: they are linked by
    // pointer in the wiring below.
    auto& intro = menuObj.addComponent<QelIntroMainMenuController>();
    auto& newGame = menuObj.addComponent<QelNewGameMenuController>();
    auto& saved = menuObj.addComponent<SavedGameStatsController>();
    auto& settings = menuObj.addComponent<QelSettingsMenuController>();
    auto& control = menuObj.addComponent<ControlaMainMenu>();
    auto& accept1 = sound(menuObj, sounds::kUiClick);
    auto& accept2 = sound(scene.create("AcceptSound"), sounds::kUiClick);
    auto& cancel = sound(scene.create("CancelSound"), sounds::kCallEnd);

    GameObject& changerObj = scene.create("ChangeScene");
    auto& changer = changerObj.addComponent<ChangeScene>();
    changer.audioEmpezarMision = &sound(changerObj, sounds::kExtraLife);
    changer.scriptDeGuardado = &save;
    // The buttons capture these Refs by value and test them on every press, so a press whose
    // target is gone does nothing.
    Ref<ChangeScene> ch = &changer;
    Ref<QelIntroMainMenuController> in = &intro;
    Ref<QelNewGameMenuController> ng = &newGame;
    Ref<SavedGameStatsController> sv = &saved;
    Ref<QelSettingsMenuController> st = &settings;

    // ---- the door's prompt and the main menu panels
    GameObject& doorCanvas = canvas(scene, "DoorCanvas", 1);
    // There is no button here: the intro controller is given the whole prompt and deals with the
    // tap itself.
    GameObject& prompt = doorCanvas.createChild("TapToStart");
    fill(prompt);
    // The pulse acts on this group, so the name, the subtitle and the tap line breathe together.
    // Without the group the animation would have no common alpha to drive.
    prompt.addComponent<CanvasGroup>();
    prompt.addComponent<Animator>().controller = &promptAnimation();
    Text& name = frontend::line(prompt, "GameName", {0, 800}, {1000, 280}, "QEL", 240, kAccent, true);
    name.bold = true;
    label(prompt, "Subtitle", "subtitle", {0, 620}, {1000, 80}, 54, kMuted);
    card(prompt, "PromptBack", {0, -700}, {760, 130}, {0.02f, 0.03f, 0.08f, 0.7f});
    label(prompt, "TapText", "tap", {0, -700}, {760, 130}, 60, kInk, true);

    GameObject& menuCanvas = canvas(scene, "MainMenuCanvas", 2);
    Animator& mainPanel = panel(menuCanvas, "MainMenuPanel");
    GameObject& mp = mainPanel.gameObject();
    // A plate under the name keeps the hangar ceiling's lamps from showing through its letters.
    card(mp, "MenuTitlePlate", {0, 730}, {760, 330}, {0.02f, 0.03f, 0.08f, 0.96f});
    frontend::line(mp, "MenuTitle", {0, 780}, {1000, 200}, "QEL", 170, kAccent, true);
    label(mp, "MenuSubtitle", "subtitle", {0, 650}, {1000, 70}, 48, kMuted);
    card(mp, "MenuCard", {0, -520}, {860, 640});
    // The menu's buttons go to the intro controller and not straight to a canvas, because it holds
    // the camera spots as well as the canvases, and the view has to move along with the panel.
    button(mp, "ButtonStoryMode", "story", {0, -330}, {720, 160}, kBlue, [in] {
        if (auto* m = in.get()) m->activaModoHistoria();
    });
    button(mp, "ButtonSettings", "settings", {0, -520}, {720, 160}, kGreen, [in] {
        if (auto* m = in.get()) m->activaModoSettings();
    });
    button(mp, "ButtonBackToDoor", "back", {0, -720}, {420, 120}, kGrey, [in] {
        if (auto* m = in.get()) m->desactivaTransicionInicial();
    }, 50);

    // ---- story mode: the new-game panel beside the saved game
    GameObject& savedCanvas = canvas(scene, "SavedGameCanvas", 3, false);
    // The new-game, continue and confirm panels share this canvas but have an animator each, so
    // they can fade apart. The first belongs to the new-game controller, the other two to the
    // saved-game controller.
    Animator& newGamePanel = panel(savedCanvas, "NewGamePanel");
    GameObject& np = newGamePanel.gameObject();
    button(np, "ButtonNewGame", "newGame", {0, -600}, {720, 150}, kBlue, [ng] {
        if (auto* n = ng.get()) n->botonActivateSelectNewMission();
    });
    // Inactive until a controller turns it on; the saved-game controller receives it as
    // avisoPartidaBorrada. It sits just under the New Game button, whose lower edge is at -675.
    GameObject& notice = np.createChild("AvisoPartidaBorrada");
    fill(notice);
    notice.addComponent<Animator>().controller = &promptAnimation();
    notice.addComponent<CanvasGroup>();
    label(notice, "NoticeText", "notice", {0, -710}, {960, 60}, 36, {1.0f, 0.75f, 0.35f, 1});
    notice.setActive(false);
    button(np, "ButtonBackFromStory", "back", {0, -840}, {420, 120}, kGrey, [in] {
        if (auto* m = in.get()) m->desactivaModoHistoria();
    }, 50);

    Animator& continuePanel = panel(savedCanvas, "ContinuePanel");
    GameObject& cp = continuePanel.gameObject();
    card(cp, "SavedCard", {0, 20}, {940, 720});
    label(cp, "SavedHeading", "savedGame", {0, 320}, {880, 70}, 48, kAccent, true);
    // Both posters occupy the same spot, so the saved-game controller has to leave just one of
    // them active.
    GameObject& normalPoster = poster(cp, "ImageCartelNormal", {-290, 150}, {300, 200}, false);
    GameObject& classicPoster = poster(cp, "ImageCartelMissionClassicDog", {-290, 150}, {300, 200}, true);
    // The empty texts, like the bars below, are filled by the saved-game controller. They are made
    // without a language component, so nothing else writes to them.
    Text& stage = frontend::line(cp, "SavedScene", {160, 200}, {560, 70}, "", 56, kInk, true);
    Text& checkpoint = frontend::line(cp, "SavedCheckpoint", {160, 120}, {560, 60}, "", 42, kMuted);
    // The bars are 70 apart and 52 high, which leaves 18 between them; a fifth would land on the
    // score's line at -270.
    Slider& dogBar = bar(cp, "SavedEnergyDogSlider", "DOG", 10, {0.30f, 0.90f, 0.50f, 1});
    Slider& catBar = bar(cp, "SavedEnergyCatSlider", "CAT", -60, {1.0f, 0.70f, 0.25f, 1});
    Slider& hawkBar = bar(cp, "SavedEnergyHawkSlider", "HAWK", -130, {0.45f, 0.70f, 1.0f, 1});
    Slider& rizoBar = bar(cp, "SavedEnergyRizoSlider", "RIZO", -200, {0.85f, 0.45f, 1.0f, 1});
    Text& score = frontend::line(cp, "SavedScoreText", {-180, -270}, {500, 60}, "", 42, kInk, true);
    Text& lives = frontend::line(cp, "SavedLivesText", {150, -270}, {140, 60}, "", 42, kInk, true);
    GameObject& badgeNormal = cp.createChild("SavedDificultyNormal");
    place(badgeNormal, {0.5f, 0.5f}, {310, -270}, {230, 64});
    badgeNormal.addComponent<Image>();
    badgeNormal.getComponent<Image>()->color = {0.16f, 0.60f, 0.32f, 1};
    badgeNormal.getComponent<Image>()->cornerRadius = 32;
    label(badgeNormal, "Text", "normal", {0, 0}, {230, 64}, 38, kInk, true);
    GameObject& badgeOriginal = cp.createChild("SavedDificultyOriginal");
    place(badgeOriginal, {0.5f, 0.5f}, {310, -270}, {230, 64});
    badgeOriginal.addComponent<Image>();
    badgeOriginal.getComponent<Image>()->color = {0.75f, 0.18f, 0.20f, 1};
    badgeOriginal.getComponent<Image>()->cornerRadius = 32;
    label(badgeOriginal, "Text", "original", {0, 0}, {230, 64}, 38, kInk, true);
    // The two badges share one place. Starting with "Normal" on and this one off keeps them from
    // overlapping before the controller has chosen.
    badgeOriginal.setActive(false);
    // This does not load anything yet: it asks the saved-game controller for the confirm panel,
    // and the load is started by that panel's own button, through ChangeScene.
    button(cp, "ButtonContinue", "continue", {0, -420}, {600, 120}, kGreen, [sv] {
        if (auto* s = sv.get()) s->buttonActivarBotonConfirmar();
    }, 54);

    Animator& confirmPanel = panel(savedCanvas, "ConfirmPanel");
    GameObject& cf = confirmPanel.gameObject();
    // Spans -670 to -450, so it lies over the New Game button and the lower part of Continue while
    // the question is up. The panel is made after those two in order to cover them, and the card
    // is nearly opaque so that they do not show through.
    card(cf, "ConfirmCard", {0, -560}, {940, 220}, {0.02f, 0.03f, 0.08f, 0.94f});
    button(cf, "ButtonConfirm", "confirm", {-220, -560}, {400, 140}, kGreen, [ch] {
        if (auto* c = ch.get()) c->cargaPartidaGuardada();
    }, 54);
    button(cf, "ButtonBackFromConfirm", "back", {220, -560}, {400, 140}, kGrey, [sv] {
        if (auto* s = sv.get()) s->buttonDesactivarBotonConfirmar();
    }, 54);

    // ---- story mode: mission and difficulty
    GameObject& missionCanvas = canvas(scene, "SelectMissionCanvas", 4, false);
    Animator& missionPanel = panel(missionCanvas, "SelectMissionPanel");
    GameObject& mip = missionPanel.gameObject();
    card(mip, "MissionCard", {0, -150}, {900, 1000});
    label(mip, "MissionHeading", "mission", {0, 280}, {860, 80}, 56, kMuted, true);
    // The button under the poster names the mission.
    GameObject& missionPosterNormal = poster(mip, "ImageCartelNormal", {0, -20}, {640, 460}, false, false);
    GameObject& missionPosterClassic = poster(mip, "ImageCartelMissionClassicDog", {0, -20}, {640, 460}, true, false);
    // Leads on to the difficulty page; the mission itself is started from there.
    button(mip, "ButtonPrologue", "prologue", {0, -400}, {720, 160}, kBlue, [ng] {
        if (auto* n = ng.get()) n->PrologueSelectedButtonSelectDifficulty();
    });
    button(mip, "ButtonBackFromMission", "back", {0, -800}, {420, 120}, kGrey, [ng] {
        if (auto* n = ng.get()) n->ButtonReturnToSelectGame();
    }, 50);

    // The strip is seen with the difficulty page but belongs to the mission canvas, so that canvas
    // must stay active while a difficulty is chosen. It spans 555 to 685, clear of the difficulty
    // card, whose top is at 480.
    GameObject& chosen = missionCanvas.createChild("MissionSelectedPanel");
    fill(chosen);
    chosen.addComponent<CanvasGroup>().alpha = 0;
    auto& chosenAnim = chosen.addComponent<Animator>();
    chosenAnim.controller = &missionChosenAnimation();
    card(chosen, "ChosenCard", {0, 620}, {860, 130}, {0.05f, 0.12f, 0.30f, 0.92f});
    label(chosen, "ChosenMission", "prologue", {-40, 620}, {600, 100}, 60, kInk, true);
    // The name has to stay "Tick", as the strip's animation finds this child by it. Its own group
    // lets the tick have an alpha apart from the strip's.
    GameObject& tick = chosen.createChild("Tick");
    place(tick, {0.5f, 0.5f}, {340, 620}, {80, 80});
    tick.addComponent<CanvasGroup>().alpha = 0;
    auto& tickImg = tick.addComponent<Image>();
    tickImg.color = {0.35f, 0.95f, 0.55f, 1};
    tickImg.cornerRadius = 40;

    GameObject& difficultyCanvas = canvas(scene, "SelectDifficultyCanvas", 5, false);
    Animator& difficultyPanel = panel(difficultyCanvas, "SelectDifficultyPanel");
    GameObject& dp = difficultyPanel.gameObject();
    card(dp, "DifficultyCard", {0, -20}, {900, 1000});
    label(dp, "DifficultyHeading", "difficulty", {0, 400}, {860, 80}, 56, kMuted, true);
    // Choosing and starting are two separate presses: this one only tells the new-game controller
    // which difficulty was picked, and the start button waits on a panel of its own.
    button(dp, "ButtonNormal", "normal", {0, 260}, {720, 160}, {0.16f, 0.60f, 0.32f, 1}, [ng] {
        if (auto* n = ng.get()) n->NormalDifShowStartMissionButton();
    });
    button(dp, "ButtonBackFromDifficulty", "back", {0, -800}, {420, 120}, kGrey, [ng] {
        if (auto* n = ng.get()) n->ButtonReturnToSelectMission();
    }, 50);
    // Until it is won, "Original" shows where it will be, as a button that cannot be pressed yet.
    Button& locked = button(dp, "OriginalLocked", "", {0, 80}, {720, 160}, kRed, [] {});
    locked.interactable = false;
    // The button was made with an empty key because it needs two lines, so its name and the hint
    // are labels placed inside it, one above the other.
    label(locked.gameObject(), "Name", "original", {0, 22}, {700, 80}, 60, kInk, true);
    label(locked.gameObject(), "Hint", "originalLocked", {0, -40}, {700, 50}, 34, kInk);
    dp.addComponent<OriginalLockedNotice>().avisoBloqueado = &locked.gameObject();
    // The real button has a panel of its own, so it can fade in without touching "Normal". It has
    // the same place and size as the locked one and is created after it, so it covers it once
    // shown.
    Animator& originalPanel = panel(difficultyCanvas, "OriginalOptionPanel");
    button(originalPanel.gameObject(), "ButtonOriginal", "original", {0, 80}, {720, 160}, kRed, [ng] {
        if (auto* n = ng.get()) n->OriginalDifShowStartMissionButton();
    });
    // The two explanations use the same spot, so only one of these panels should have
    // "mostrarMenu" on at a time.
    Animator& explainNormal = panel(difficultyCanvas, "ExplanationNormal");
    label(explainNormal.gameObject(), "Text", "explainNormal", {0, -80}, {860, 70}, 46, kInk);
    Animator& explainOriginal = panel(difficultyCanvas, "ExplanationOriginal");
    label(explainOriginal.gameObject(), "Text", "explainOriginal", {0, -80}, {860, 70}, 46, kInk);
    Animator& startPanel = panel(difficultyCanvas, "StartMissionPanel");
    button(startPanel.gameObject(), "ButtonStartMission", "start", {0, -330}, {780, 180},
           {0.95f, 0.55f, 0.12f, 1}, [ch] {
               if (auto* c = ch.get()) c->StartMissionFunction(std::string(kOpeningSceneName));
           }, 70);

    // ---- settings, at the console
    GameObject& settingsCanvas = canvas(scene, "SettingsCanvas", 6, false);
    Animator& settingsPanel = panel(settingsCanvas, "SettingsPanel");
    GameObject& sp = settingsPanel.gameObject();
    // Asked once, so the card, the transfer row and the Back button cannot disagree about the
    // layout.
    const bool carriesSaves = Device::carriesSaves();
    // With the row the card spans -790 to 400 and holds its lower edge at -770; without it, -690
    // to 390. Back moves from -800 to -870 to stay below the taller card.
    card(sp, "SettingsCard", carriesSaves ? Vector2{0, -195} : Vector2{0, -150}, {900, carriesSaves ? 1190.0f : 1080.0f});
    label(sp, "SettingsHeading", "settings", {0, 300}, {860, 90}, 64, kAccent, true);
    label(sp, "LanguageHeading", "language", {0, 180}, {860, 70}, 46, kMuted);
    Button& english = button(sp, "ButtonEnglish", "", {0, 60}, {680, 140}, kBlue, [st] {
        if (auto* s = st.get()) s->buttonActivaLanguageEnglish();
    });
    // Set directly, since each language is named in itself whatever the current one is. The empty
    // key gave the button no language component that could replace this.
    english.getComponent<Text>()->text = "ENGLISH";
    Button& spanish = button(sp, "ButtonSpanish", "", {0, -110}, {680, 140}, kRed, [st] {
        if (auto* s = st.get()) s->buttonActivaLanguageSpanish();
    });
    spanish.getComponent<Text>()->text = "ESPAÑOL";
    // Marks the pair as a choice, so that the one in force is shown as chosen and not as a
    // disabled button.
    english.marksChoice = spanish.marksChoice = true;
    Button& clear = button(sp, "ButtonClearData", "clear", {0, -300}, {680, 130}, {0.45f, 0.14f, 0.16f, 1}, [st] {
        if (auto* s = st.get()) s->buttonClearSavedData();
    }, 52);
    if (carriesSaves) saveTransferRow(sp);
    button(sp, "ButtonBackFromSettings", "back", {0, carriesSaves ? -870.0f : -800.0f}, {420, 120}, kGrey, [in] {
        if (auto* m = in.get()) m->desactivaModoSettings();
    }, 50);
    // The player's volumes, comfort and text size, on an overlay of their own beside Back.
    addOptionsButton(sp, "ButtonPlayerOptions", {300, -800}, &addOptionsKit(scene, 7));
    // A separate animator lets the hero's looks be shown or held back apart from the other
    // settings. Its widgets fill the gap from -410 to -605, between the clear button, which ends
    // at -365, and the transfer row, which begins at -640.
    Animator& lookPanel = panel(settingsCanvas, "SelectDogSkinPanel");
    GameObject& lp = lookPanel.gameObject();
    label(lp, "LookHeading", "look", {0, -440}, {860, 60}, 42, kMuted);
    Button& lookNew = button(lp, "ButtonNewDogSkin", "lookNew", {-190, -550}, {340, 110}, kBlue, [st] {
        if (auto* s = st.get()) s->buttonActivaNewDogSkin();
    }, 46);
    Button& lookClassic = button(lp, "ButtonClassicDogSkin", "lookClassic", {190, -550}, {340, 110},
                                 {0.70f, 0.40f, 0.12f, 1}, [st] {
                                     if (auto* s = st.get()) s->buttonActivaCLASSICDogSkin();
                                 }, 46);
    lookNew.marksChoice = lookClassic.marksChoice = true;

    // ---- wiring
    intro.tapToStartText = &prompt;
    // Wiring waits until everything exists because the links run both ways: the intro controller
    // points to the new-game one, which points back to it.
    intro.tweenableCamera = &cam;
    // The order is the path from the door inwards, so a new stop has to be inserted at its place
    // along the way.
    intro.positions = {&spotDoor, &spotCorridor, &spotMenu};
    intro.posOriginalMainMenu = &spotMenu;
    intro.audioMovement = &moveSound;
    intro.abrirPuerta = &doorObj;
    // The door's open and closed places are objects too, so where it slides to is set in
    // buildRoomDoor and not here.
    intro.nextPositionDoor = &doorOpen;
    intro.closePositionDoor = &doorClosed;
    intro.audioAbrirCerrarPuerta = &doorSound;
    intro.animMostrarMenuMainMenu = {&mainPanel};
    intro.canvasPartidaGuarda = &savedCanvas;
    intro.movModoHistoria = &spotStory;
    intro.movAuxReturnMenu = &spotReturn;
    intro.scriptControlMissionNewGame = &newGame;
    intro.canvasSettings = &settingsCanvas;
    intro.movSettingsMenu = &spotSettings;
    intro.scriptSettings = &settings;
    intro.exactPosSettingsMenu = &spotSettingsExact;

    // The same three sounds are shared by the new-game and settings controllers, and two of them
    // by the saved-game one, so a new clip changes all the pages at once.
    newGame.audioAceptar1 = &accept1;
    newGame.audioAceptar2 = &accept2;
    newGame.audioCancelar = &cancel;
    newGame.scriptIntroMainMenuController = &intro;
    newGame.canvasPartidaGuarda = &savedCanvas;
    // These fields take lists, so further panels can be faded together with this one by adding
    // their animators here.
    newGame.animMostrarMenusNewGame = {&newGamePanel};
    newGame.canvasSelectMission = &missionCanvas;
    newGame.animSelectNewMission = {&missionPanel};
    newGame.animMissionSelected = {&chosenAnim};
    newGame.ImageCartelMissionClassicDog = &missionPosterClassic;
    newGame.ImageCartelNormal = &missionPosterNormal;
    newGame.canvasSelectDifficulty = &difficultyCanvas;
    newGame.animSelectDifficulty = {&difficultyPanel};
    newGame.animsSelectDifficultyOriginal = {&originalPanel};
    newGame.animExplicatioNormalDifficulty = {&explainNormal};
    newGame.animExplicatioOriginalDifficulty = {&explainOriginal};
    newGame.animStartButton = {&startPanel};

    saved.audioAceptar2 = &accept2;
    saved.audioCancelar = &cancel;
    // Lets the saved-game side reach the new-game controller, as the two panels appear side by
    // side on one canvas.
    saved.scriptNewGameMenuController = &newGame;
    saved.animMostrarMenusContinueGame = {&continuePanel};
    saved.animBotonConfirmarCont = {&confirmPanel};
    saved.savedDificultyNormal = &badgeNormal;
    saved.savedDificultyOriginal = &badgeOriginal;
    saved.ImageCartelNormal = &normalPoster;
    saved.ImageCartelMissionClassicDog = &classicPoster;
    saved.SavedScene = &stage;
    saved.SavedCheckpoint = &checkpoint;
    saved.SavedEnergyDogSlider = &dogBar;
    saved.SavedEnergyCatSlider = &catBar;
    saved.SavedEnergyRizoSlider = &rizoBar;
    saved.SavedEnergyHawkSlider = &hawkBar;
    saved.SavedScoreText = &score;
    saved.SavedLivesText = &lives;
    saved.scriptGuardado = &save;
    // The heroes are handed to the saved-game controller along with the posters: both come in a
    // normal and a classic look that have to agree.
    saved.DogPaseandoControlRoom = &dog;
    saved.ClassicDogPaseandoControlRoom = &classicDog;
    saved.avisoPartidaBorrada = &notice;

    settings.audioAceptar1 = &accept1;
    settings.audioAceptar2 = &accept2;
    settings.audioCancelar = &cancel;
    settings.animMostrarMenusSettings = {&settingsPanel};
    // The settings controller gets the buttons themselves as well as their presses, so it can show
    // which choice is in force.
    settings.buttonEnglish = &english;
    settings.buttonSpanish = &spanish;
    settings.buttonClearData = &clear;
    settings.scriptDeGuardado = &save;
    settings.animMostrarMenuSelectDogSkin = {&lookPanel};
    settings.buttonNewDogSkin = &lookNew;
    settings.buttonCLASSICDogSkin = &lookClassic;

    // The fade covers everything and holds the menu until it has cleared.
    FadeKit kit = addFadeKit(scene);
    // The changer was made long before the fade, so its link is set only now. It shares one fade
    // with the menu's control: the same cover serves for leaving the scene and for entering it.
    changer.scriptFadeFinal = kit.fade;
    control.scriptFadeCanvasController = kit.fade;
    control.scriptIntroMainMenu = &intro;
    control.scriptNewGameController = &newGame;
}
} // namespace

void registerMainMenuScene() {
    // The art is registered first, so it is known before any layer of the room asks for it. The
    // room itself is not built here: only its builder is stored, under the name by which the
    // language screen, for one, asks for the menu.
    registerMainMenuArt();
    SceneManager::registerScene(std::string(kMainMenuSceneName), &buildMainMenu);
}
