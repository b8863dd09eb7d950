// Inventory of the reward room.
//
// Like the main menu, the room is laid out along the world's height and seen by a perspective camera looking
// down: the door in its bulkhead nearest (y 48), a short corridor, and the prize chamber at the far end with its
// pedestal and the three prizes, only the won one shown. The lever, the rarity bar, the prize boxes and the
// prompts are screen panels over it; the congratulation is drawn over the fade, so it speaks in the dark.
#include "content/scenes/RewardScene.h"

#include "content/art/FrontEndArt.h"
#include "content/art/MainMenuArt.h"
#include "content/scenes/DialogKit.h"
#include "content/scenes/FadeKit.h"
#include "content/scenes/FrontEndUi.h"
#include "content/scenes/HudLanguage.h"
#include "content/scenes/MainMenuScene.h"
#include "content/scenes/RoomKit.h"
#include "content/sounds/GameSounds.h"
#include "content/texts/EndingTexts.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/presentation/AnimatorBuilder.h"
#include "engine/presentation/Renderer.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Widgets.h"
#include "game/frontend/ChangeScene.h"
#include "game/frontend/DoubleTapDetect.h"
#include "game/frontend/FadeScene.h"
#include "game/frontend/QelRewardMenuController.h"
#include "game/frontend/QelTouchDetector.h"
#include "game/frontend/SwipeManager.h"
#include "game/story/MasterDialogController.h"

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

namespace {
using frontend::box;
using frontend::card;
using frontend::fill;
using frontend::place;
using P = AnimationTrack::Property;
using Who = DialogController::DialogoPersonaje;

// Height where the chamber ends and the corridor begins. Both wall tubes and the mouth are placed
// by it, so the chamber runs from 0 to 24 and the corridor from 24 up to the door at 48.
constexpr float kChamberDepth = 24.0f;

const Color kInk{0.93f, 0.96f, 1.0f, 1};
const Color kAccent{0.38f, 0.86f, 1.0f, 1};
// The lit rarity labels end on these same three numbers, written out again in
// rarityLabelAnimation, so change both together.
const Color kGold{1.0f, 0.84f, 0.40f, 1};
const Color kMuted{0.62f, 0.68f, 0.82f, 1};

// ---------------------------------------------------------------- animations

const AnimatorController& fadeOn(const char* name, const char* flag, float seconds) {
    // One controller per flag name, built on first use.
    static std::deque<std::pair<std::string, AnimatorController>> made; // a deque keeps earlier ones in place
    // The name alone decides a hit; flag and seconds are then ignored. A name must therefore come
    // with the same flag and time at every call, as "PrizeBox" does for all the prize boxes and
    // explanations.
    for (auto& [key, c] : made)
        if (key == name) return c;
    // Animators keep a pointer to the returned controller, so an entry must stay where it is for
    // as long as an animator uses it. Nothing is ever removed from the list.
    made.emplace_back(name, AnimatorBuilder::fadeOnBool(name, flag, seconds));
    return made.back().second;
}

// The tracks find the two handles by the child names "HandleUp" and "HandleDown", which
// buildReward must use exactly. The upper handle is gone after 0.12 s while the lower one takes
// 0.25 s to appear, so the pull reads as a quick move without moving anything. Pulled has no way
// back to Up.
const AnimatorController& leverAnimation() {
    static const AnimatorController anim = AnimatorBuilder("Lever")
                                               .boolParam("activarPalanca")
                                               .state("Up", 0.1f)
                                               .track(P::Alpha, "HandleUp").key(0, 1.0f)
                                               .track(P::Alpha, "HandleDown").key(0, 0.0f)
                                               .to("Pulled").when("activarPalanca")
                                               .state("Pulled", 0.25f)
                                               .track(P::Alpha, "HandleUp").key(0, 1.0f).key(0.12f, 0.0f)
                                               .track(P::Alpha, "HandleDown").key(0, 0.0f).key(0.25f, 1.0f)
                                               .build();
    return anim;
}

// This track names no child: it acts on the object that holds the animator, the LeverPanel with
// its CanvasGroup, so console, slot and handles fade as one. There is no transition back to Shown.
const AnimatorController& leverPanelAnimation() {
    static const AnimatorController anim = AnimatorBuilder("LeverPanel")
                                               .boolParam("retirarPalanca")
                                               .state("Shown", 0.1f)
                                               .track(P::Alpha).key(0, 1.0f)
                                               .to("Withdrawn").when("retirarPalanca")
                                               .state("Withdrawn", 0.5f)
                                               .track(P::Alpha).key(0, 1.0f).key(0.5f, 0.0f)
                                               .build();
    return anim;
}

// How far and how fast the bar fills for each rarity: just past the prize's mark, never to the next one.
const AnimatorController& fillAnimation() {
    // Built inside a lambda because the states come from a loop, which one chained expression
    // cannot hold. The targets 30, 55 and 80 pass the marks that buildReward sets at 25, 50 and
    // 75; the last stops at 100, its own mark and the slider's maximum. A rarer prize also takes
    // longer, from 1 to 4 seconds.
    static const AnimatorController anim = [] {
        AnimatorBuilder b("RewardBarFill");
        b.boolParam("commonReward").boolParam("rareReward").boolParam("epicReward").boolParam("legendaryReward");
        b.state("Empty", 0.1f).track(P::SliderValue).key(0, 0.0f);
        struct Fill {
            const char* flag;
            float to, seconds;
        } fills[] = {{"commonReward", 30, 1}, {"rareReward", 55, 2}, {"epicReward", 80, 3}, {"legendaryReward", 100, 4}};
        // A transition belongs to the state opened last, here still "Empty". All four must be
        // added before the next loop opens new states; merged into one loop, the second would
        // start from "commonReward" instead. Each state carries the same name as its flag.
        for (const Fill& f : fills) b.to(f.flag).when(f.flag);
        for (const Fill& f : fills) b.state(f.flag, f.seconds).track(P::SliderValue).key(0, 0.0f).key(f.seconds, f.to);
        return b.build();
    }();
    return anim;
}

// Lit starts from white rather than from the dim tone, so the label flashes first and then settles
// on gold within 0.3 s. It stays lit, since no transition leads back to Dim.
const AnimatorController& rarityLabelAnimation() {
    static const AnimatorController anim = AnimatorBuilder("RarityLabel")
                                               .boolParam("rarityTextActivate")
                                               .state("Dim", 0.1f)
                                               .track(P::Color).key(0, Vector3{0.35f, 0.40f, 0.52f})
                                               .to("Lit").when("rarityTextActivate")
                                               .state("Lit", 0.3f)
                                               .track(P::Color).key(0, Vector3{1.0f, 1.0f, 1.0f}).key(0.3f, Vector3{1.0f, 0.84f, 0.40f})
                                               .build();
    return anim;
}

// Selected swells x and z from 4 to 4.5 and back every 1.6 s; its resting 4 must equal the scale
// given to the two dogs, or they would jump in size when selected. "Animate" has a transition only
// out of Selected, so Idle does not answer it. Spin makes one full turn, ending as it began, and
// returns to Selected by exit time; its tag marks the state as "Animated".
const AnimatorController& trophyAnimation() {
    static const AnimatorController anim = AnimatorBuilder("Trophy")
                                               .boolParam("selected")
                                               .triggerParam("Animate")
                                               .state("Idle", 1.0f)
                                               .to("Selected").when("selected")
                                               .state("Selected", 1.6f)
                                               .loop()
                                               .track(P::LocalScale)
                                               .key(0, Vector3{4.0f, 1, 4.0f})
                                               .key(0.8f, Vector3{4.5f, 1, 4.5f})
                                               .key(1.6f, Vector3{4.0f, 1, 4.0f})
                                               .to("Spin").when("Animate")
                                               .state("Spin", 1.0f)
                                               .tag("Animated")
                                               .track(P::LocalEuler)
                                               .key(0, Vector3{0, 0, 0})
                                               .key(1.0f, Vector3{0, 360, 0})
                                               .to("Selected").exitTime(1.0f)
                                               .build();
    return anim;
}

// Hidden holds the prompt at zero until "muestraScore" is set. The pulse begins and ends on 1, so
// the loop has no visible seam, and it dips to 0.35 rather than 0 to stay readable.
const AnimatorController& pulseAnimation() {
    static const AnimatorController anim = AnimatorBuilder("RewardPrompt")
                                               .boolParam("muestraScore")
                                               .state("Hidden", 0.1f)
                                               .track(P::Alpha).key(0, 0.0f)
                                               .to("Pulse").when("muestraScore")
                                               .state("Pulse", 1.4f)
                                               .loop()
                                               .track(P::Alpha).key(0, 1.0f).key(0.7f, 0.35f).key(1.4f, 1.0f)
                                               .build();
    return anim;
}

// Without parameters or a hidden state this one simply runs; showing and hiding the prompt is done
// by switching its object on and off.
const AnimatorController& breatheAnimation() {
    static const AnimatorController anim = AnimatorBuilder("LeverPrompt")
                                               .state("Pulse", 1.2f)
                                               .loop()
                                               .track(P::Alpha).key(0, 1.0f).key(0.6f, 0.4f).key(1.2f, 1.0f)
                                               .build();
    return anim;
}

// ---------------------------------------------------------------- builders

AudioSource& sound(GameObject& g, const char* clip, float volume = 1) {
    // The component is returned so that a caller can go on to set what differs, such as the loop
    // of the music and of the bar's rumble.
    auto& a = g.addComponent<AudioSource>();
    a.clip = clip;
    a.volume = volume;
    return a;
}

// Positions count from the parent's centre. The text is tied to the game's language by its key;
// captions that must not change with it are made with frontend::line instead.
Text& label(GameObject& parent, const char* name, Vector2 pos, Vector2 size, const char* key, float fontSize, Color c) {
    GameObject& g = parent.createChild(name);
    place(g, {0.5f, 0.5f}, pos, size);
    Text& t = followLanguage(g, endingLine(key));
    t.fontSize = fontSize;
    t.color = c;
    t.bold = true;
    return t;
}

// A full-size transparent container that its animator brings in. Alpha starts at 0 so that nothing
// shows before the animator's first update. The controller is kept by address, so it must outlive
// the scene; the ones passed here are function statics.
Animator& panel(GameObject& parent, const char* name, const AnimatorController& controller) {
    GameObject& g = parent.createChild(name);
    fill(g);
    g.addComponent<CanvasGroup>().alpha = 0;
    auto& a = g.addComponent<Animator>();
    a.controller = &controller;
    return a;
}

// A prize in the chamber: hidden until the room knows it was won.
GameObject& prize(Scene& scene, const char* name, const char* art, Vector3 pos, float scale) {
    GameObject& g = scene.create(name);
    g.transform().setPosition(pos);
    // Only x and z are scaled, since the art lies flat under a camera that looks straight down.
    g.transform().setLocalScale({scale, 1, scale});
    g.addComponent<Renderer>().art = art;
    g.setActive(false);
    return g;
}

// A prize's box: its name over a card at the bottom; its explanation under it.
void prizeBoxes(GameObject& canvas, const char* prefix, const char* titleKey, const char* explainKey, Ref<Animator>& boxAnim,
                Ref<Animator>& explainAnim) {
    // Box and explanation share one controller but have an animator each, so "showBox" is set on
    // them separately and the explanation can come later than the name. The cards do not touch:
    // the first ends at -430 - 85 = -515, the second begins at -640 + 95 = -545.
    Animator& b = panel(canvas, (std::string(prefix) + "Box").c_str(), fadeOn("PrizeBox", "showBox", 0.4f));
    GameObject& bc = card(b.gameObject(), "Card", {0, -430}, {940, 170});
    label(bc, "Title", {0, 0}, {900, 110}, titleKey, 62, kGold);
    // boxAnim and explainAnim are the caller's fields in the reward controller, filled in place.
    // Code that reads them must run after this call.
    boxAnim = &b;
    Animator& e = panel(canvas, (std::string(prefix) + "Explanation").c_str(), fadeOn("PrizeBox", "showBox", 0.4f));
    GameObject& ec = card(e.gameObject(), "Card", {0, -640}, {940, 190});
    label(ec, "Text", {0, 0}, {880, 160}, explainKey, 40, kInk);
    explainAnim = &e;
}

// Builds everything in one pass, then hands it to the reward controller. The order matters in
// places: the camera comes before the room, which needs its culling list; the controller comes
// before the marks and prize boxes, which write into its fields; and the boxes come before the
// posters, which hang in one of them.
void buildReward(Scene& scene) {
    // ---- camera, spots and the room
    const RoomCamera roomCamera = buildRoomCamera(scene, sounds::kPickup, 0.5f);
    GameObject& cam = roomCamera.camera;
    AudioSource& moveSound = roomCamera.moveSound;
    RoomDepthCulling& culling = roomCamera.culling;
    Room room{scene, culling};
    // The -1 is there only to reach the tint argument; it keeps the wall's own height, 0, as its
    // culling height.
    room.layer("ChamberWall", kMenuHangarWallArt, {0, 0, 0}, {}, {1, 1, 1}, -1, {0.85f, 0.80f, 1.0f, 1});
    // A little darker than the hangar, and cooler.
    const float farthest = 0.40f;
    // The blue above 1 is cut back by the shading in tube(): with 0.40 as the darkest, the factor
    // stays under 0.95 as long as whole segments fill the tube, and 0.95 * 1.05 is just under 1.
    const Color hue{1, 0.95f, 1.05f, 1};
    room.tube("ChamberWalls", kHangarHalfX, kHangarHalfZ, 0, kChamberDepth, farthest, hue);
    room.layer("ChamberMouth", kMenuMouthArt, {0, kChamberDepth, 0});
    // Shading starts again for each tube, so the corridor's far end is as dark as the chamber's,
    // and the chamber looks brighter just behind the mouth.
    room.tube("CorridorWalls", kCorridorHalfX, kCorridorHalfZ, kChamberDepth, kRoomDoorDepth, farthest, hue);
    for (float y : {44.0f, 38.0f, 32.0f}) room.layer("CorridorRib", kMenuRibArt, {0, y, 0});
    room.layer("Pedestal", kMenuCradleArt, {0, 2.0f, -6.0f}, {}, {1.2f, 1, 1.2f});

    // The camera's stops, from near to far. The first matches the camera's starting position, 62,
    // above the door at 48. The second lies between the ribs at 38 and 32, and the last hangs 7.5
    // above the prizes, with their z of -2.5, so the prize is in the middle of the view.
    GameObject& spotDoor = roomSpot(scene, "SpotDoor", {0, 62, 0});
    GameObject& spotCorridor = roomSpot(scene, "SpotCorridor", {0, 36, 0.5f});
    GameObject& spotPrize = roomSpot(scene, "SpotPrize", {0, 12, -2.5f});

    const RoomDoor door = buildRoomDoor(room);
    GameObject& doorObj = door.door;
    GameObject& doorOpen = door.open;
    GameObject& doorClosed = door.closed;
    AudioSource& doorSound = door.sound;

    // All three stand on the same spot, so two active at once would overlap. They are not in the
    // culling list, which holds as long as the camera stops above them: its lowest spot is 12, the
    // prizes are at 4.5.
    GameObject& newDog = prize(scene, "NewDogTrophy", kEmblemDogArt, {0, 4.5f, -2.5f}, 4.0f);
    GameObject& classicDog = prize(scene, "ClassicDogTrophy", kEmblemClassicDogArt, {0, 4.5f, -2.5f}, 4.0f);
    GameObject& difficulty = prize(scene, "PrologueOriginalReward", kMenuBoardArt, {0, 4.5f, -2.5f}, 1.3f);
    // Only the dogs can be tapped and animated; the difficulty board gets no tag, animator, sound
    // or collider.
    for (GameObject* t : {&newDog, &classicDog}) {
        t->tag = "DogTrophy";
        t->addComponent<Animator>().controller = &trophyAnimation();
        sound(*t, sounds::kExtraLife);
        // Flat and low, well under the camera: a tap's ray from above meets its top.
        auto& hit = t->addComponent<BoxCollider>();
        hit.isTrigger = true;
        hit.size = {0.9f, 0.5f, 0.9f};
    }

    // ---- the controller and its helpers
    GameObject& menuObj = scene.create("QelRewardMenu");
    auto& reward = menuObj.addComponent<QelRewardMenuController>();
    // The callbacks below hold this handle and test it before each call, instead of capturing the
    // local reference, so they do nothing once the controller is gone.
    Ref<QelRewardMenuController> rw = &reward;
    auto& music = sound(menuObj, sounds::kMusicReward, 0.8f);
    music.loop = true;
    auto& swipe = menuObj.addComponent<SwipeManager>();
    // Up and down call the same method, so the direction of the swipe does not matter.
    swipe.OnSwipeUp = {[rw] { if (rw) rw->MuevePalanca(); }};
    swipe.OnSwipeDown = {[rw] { if (rw) rw->MuevePalanca(); }};
    menuObj.addComponent<MasterDialogController>();
    menuObj.addComponent<QelTouchDetector>();

    FadeKit fade = addFadeKit(scene);
    GameObject& changerObj = scene.create("ChangeScene");
    auto& changer = changerObj.addComponent<ChangeScene>();
    changer.nombreESCENANueva = std::string(kMainMenuSceneName);
    changer.scriptFadeFinal = fade.fade;
    Ref<ChangeScene> ch = &changer;

    // ---- the congratulation, over the dark
    DialogKit kit = buildDialogKit(scene);
    if (GameObject* box = kit.heroBox ? &kit.heroBox->gameObject() : nullptr) {
        // The kit hands over the hero box, not its canvas, so the way up to the topmost parent
        // finds it. 110 puts the dialog above the two canvases made below, at 4 and 6. Without a
        // hero box, or without a canvas at the top, the order is left as it was.
        Transform* t = &box->transform();
        while (t->parent()) t = t->parent();
        if (Canvas* c = t->gameObject().getComponent<Canvas>()) c->sortingOrder = 110;
    }
    // Each id serves twice: as the key of the spoken line and as the end of the object's name, so
    // "RW-1" gives "DialogoRewardRW-1".
    struct Line {
        const char* id;
        Who who;
    } lines[] = {{"RW-1", Who::Cat}, {"RW-2", Who::Hawk}, {"RW-3", Who::Rizo}};
    // Not tested for null, because the component was added to this same object above.
    MasterDialogController* script = menuObj.getComponent<MasterDialogController>();
    for (const Line& l : lines) {
        DialogController& d = addDialog(scene, kit, (std::string("DialogoReward") + l.id).c_str(), l.who, 0,
                                        endingLine(l.id));
        // Every dialog carries this event, so whichever one starts tells the controller.
        d.eventoAlPrincipio = {[rw] { if (rw) rw->permiteMostrarEscenaReward(); }};
        // Both lists get the dialogs in the same order, so an index means the same dialog in
        // either.
        reward.scriptsRewardDialog.push_back(&d);
        script->dialogosFase.push_back(&d);
    }

    // ---- the lever and the rarity bar
    GameObject& ui = scene.create("RewardCanvas");
    ui.addComponent<Canvas>().sortingOrder = 4;
    label(ui, "RewardTitle", {0, 820}, {1000, 130}, "reward.title", 110, kGold);

    // Made by hand and not through panel(), which would start it at alpha 0: the lever is visible
    // from the beginning. Two animators are nested here, one to withdraw the whole panel and one
    // inside it for the handles, so each can run without the other.
    GameObject& leverPanel = ui.createChild("LeverPanel");
    fill(leverPanel);
    leverPanel.addComponent<CanvasGroup>();
    auto& withdraw = leverPanel.addComponent<Animator>();
    withdraw.controller = &leverPanelAnimation();
    GameObject& lever = leverPanel.createChild("Lever");
    fill(lever);
    auto& leverAnim = lever.addComponent<Animator>();
    leverAnim.controller = &leverAnimation();
    sound(lever, sounds::kUiClick);
    // The lever's parts are listed from back to front: console, slot, base, trim, then the
    // handles.
    box(lever, "LeverConsole", {330, -40}, {300, 820}, {0.03f, 0.06f, 0.14f, 0.88f}, 40);
    box(lever, "LeverSlot", {330, 40}, {90, 560}, {0.05f, 0.06f, 0.10f, 0.95f}, 45);
    box(lever, "LeverBase", {330, -250}, {260, 110}, {0.30f, 0.34f, 0.42f, 1}, 40);
    box(lever, "LeverBaseTrim", {330, -250}, {240, 24}, {1.0f, 0.66f, 0.16f, 1}, 12);
    // The handles' names are what leverAnimation looks for. They stand 300 apart, at 190 and -110,
    // and a radius of 80 on a side of 160 makes them round.
    GameObject& up = lever.createChild("HandleUp");
    place(up, {0.5f, 0.5f}, {330, 190}, {160, 160});
    auto& upImg = up.addComponent<Image>();
    upImg.color = {0.92f, 0.22f, 0.26f, 1};
    upImg.cornerRadius = 80;
    GameObject& down = lever.createChild("HandleDown");
    place(down, {0.5f, 0.5f}, {330, -110}, {160, 160});
    auto& downImg = down.addComponent<Image>();
    // Transparent from the start, like the first key of the Up state, so two handles are not seen
    // at once.
    downImg.color = {0.92f, 0.22f, 0.26f, 0};
    downImg.cornerRadius = 80;

    GameObject& prompt = ui.createChild("PullTheLeverText");
    fill(prompt);
    prompt.addComponent<CanvasGroup>();
    prompt.addComponent<Animator>().controller = &breatheAnimation();
    card(prompt, "PullCard", {0, 620}, {820, 150});
    label(prompt, "PullText", {0, 620}, {800, 110}, "reward.pull", 78, kAccent);
    card(prompt, "SwipeCard", {300, -560}, {400, 90});
    label(prompt, "SwipeText", {300, -560}, {380, 70}, "reward.swipe", 36, kInk);
    prompt.setActive(false); // offered once the room has faded in

    Animator& barPanel = panel(ui, "RewardBar", fadeOn("RewardBar", "showRewardBar", 0.4f));
    GameObject& bp = barPanel.gameObject();
    card(bp, "BarCard", {0, -660}, {960, 280});
    label(bp, "RarityHeading", {0, -565}, {900, 60}, "reward.rarity", 40, kMuted);
    GameObject& sliderObj = bp.createChild("SliderRewardBar");
    // Centred and 840 wide, the bar runs from -420 to 420; the marks below repeat these numbers
    // and must follow if it changes.
    place(sliderObj, {0.5f, 0.5f}, {0, -650}, {840, 54});
    auto& slider = sliderObj.addComponent<Slider>();
    slider.minValue = 0;
    slider.maxValue = 100;
    slider.fill = {1.0f, 0.72f, 0.22f, 1};
    slider.background = {0.09f, 0.11f, 0.20f, 0.95f};
    auto& fillAnim = sliderObj.addComponent<Animator>();
    fillAnim.controller = &fillAnimation();
    auto& fillSound = sound(sliderObj, sounds::kRumble, 0.4f);
    // Looped because a fill lasts from 1 to 4 seconds, depending on the rarity.
    fillSound.loop = true;
    struct Mark {
        const char* text;
        float at;
        // A pointer to member: it names the controller field that receives this mark's animator,
        // so one loop can fill four different fields.
        Ref<Animator> QelRewardMenuController::*slot;
    } marks[] = {{"Com", 25, &QelRewardMenuController::animCommonRewardText},
                 {"Rar", 50, &QelRewardMenuController::animRareRewardText},
                 {"Epic", 75, &QelRewardMenuController::animEpicRewardText},
                 {"Leg", 100, &QelRewardMenuController::animLegendaryRewardText}};
    for (const Mark& m : marks) {
        // Turns a slider value into a place along the bar: 25 gives -420 + 210 = -210, 50 gives 0,
        // 75 gives 210 and 100 gives 420.
        const float x = -420 + 840 * m.at / 100;
        box(bp, (std::string("Tick") + m.text).c_str(), {x, -650}, {6, 70}, {0.93f, 0.96f, 1.0f, 0.6f}, 3);
        // Only the last label is held back by the limit. At 420 its 150 wide box would reach 495,
        // past the card's edge at 480; at 390 it ends at 465. Its tick stays at 420.
        Text& t = frontend::line(bp, m.text, {std::min(x, 390.0f), -735}, {150, 60}, m.text, 42, kMuted, true);
        auto& a = t.gameObject().addComponent<Animator>();
        a.controller = &rarityLabelAnimation();
        sound(t.gameObject(), sounds::kPickup);
        reward.*m.slot = &a;
    }

    // ---- the prizes' boxes and the prompt to leave
    GameObject& boxes = scene.create("PrizeCanvas");
    // Above the RewardCanvas at 4, because the explanation card covers -735 to -545 and the bar's
    // card -800 to -520, so the two overlap.
    boxes.addComponent<Canvas>().sortingOrder = 6;
    prizeBoxes(boxes, "NewDog", "reward.newdog", "reward.newdog.explain", reward.animGetNewDogBox,
               reward.animGetNewDogBoxExplication);
    prizeBoxes(boxes, "Difficulty", "reward.original", "reward.original.explain", reward.animGetDifficultyMeteorBox,
               reward.animGetDifficultyMeteorBoxExplication);
    prizeBoxes(boxes, "ClassicDog", "reward.classic", "reward.classic.explain", reward.animGetClassicDogBox,
               reward.animGetClassicDogBoxExplication);
    // The mission poster of the new difficulty, in the game's language, over the box.
    GameObject& difficultyBox = reward.animGetDifficultyMeteorBox->gameObject();
    auto poster = [&](const char* name, const char* caption) -> GameObject& {
        GameObject& g = card(difficultyBox, name, {0, 420}, {700, 260});
        frontend::line(g, "Mission", {0, 50}, {660, 110}, "PROLOGUE", 92, kInk, true);
        frontend::line(g, "Caption", {0, -60}, {660, 70}, caption, 48, {1.0f, 0.55f, 0.20f, 1}, true);
        return g;
    };
    // Both posters take the same place and their captions are fixed text, so the controller gets
    // both and only one should be active at a time.
    GameObject& posterEs = poster("CartelMissionMeteorEsp", "Dificultad Original");
    GameObject& posterIng = poster("CartelMissionMeteorIng", "Original difficulty");

    Animator& tap = panel(boxes, "TapToContinue", pulseAnimation());
    label(tap.gameObject(), "Text", {0, -830}, {1000, 80}, "reward.continue", 50, kAccent);
    auto& finish = scene.create("TapToFinish").addComponent<DoubleTapDetect>();
    // The double tap goes straight to the scene changer, without passing through the reward
    // controller.
    finish.EventoDoubleTap = {[ch] { if (ch) ch->activaFinDelJuego(); }};

    // ---- wiring
    reward.levelMusic = &music;
    reward.scriptSwipe = &swipe;
    reward.scriptControlaFade = fade.fade;
    reward.scriptCambioNivel = &changer;
    reward.animRetirarPalanca = &withdraw;
    reward.animatorLevel = &leverAnim;
    reward.animatorRewardBar = &barPanel;
    reward.animRellenaRewardBar = &fillAnim;
    reward.sliderRewardBar = &slider;
    reward.pullTheLeverText = &prompt;
    reward.tweenableCamera = &cam;
    // The order is the camera's way in, from the door to the prize, so the index counts the stops.
    // The last one is also handed over by itself in the next line.
    reward.positions = {&spotDoor, &spotCorridor, &spotPrize};
    reward.posOriginalMainMenu = &spotPrize;
    reward.audioMovement = &moveSound;
    reward.abrirPuerta = &doorObj;
    reward.nextPositionDoor = &doorOpen;
    reward.closePositionDoor = &doorClosed;
    reward.audioAbrirCerrarPuerta = &doorSound;
    reward.newZuzOdivoReward = &newDog;
    // The dogs' animators were added in the trophy loop above. The difficulty prize has none,
    // hence no such line for it.
    reward.animNewZuzOdivoRw = newDog.getComponent<Animator>();
    reward.prologueDifficultyReward = &difficulty;
    reward.cartelMissionMeteorEsp = &posterEs;
    reward.cartelMissionMeteorIng = &posterIng;
    reward.classicZuzOdivoReward = &classicDog;
    reward.animClassicZuzOdivoRw = classicDog.getComponent<Animator>();
    reward.animTapToContinue = &tap;
    reward.scriptTapToFinish = &finish;
}
} // namespace

// Only stores the builder under the scene's name; objects are made when the scene manager runs it.
void registerRewardScene() { SceneManager::registerScene(std::string(kRewardSceneName), &buildReward); }
