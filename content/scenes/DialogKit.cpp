#include "content/scenes/DialogKit.h"

#include "content/art/PortraitArt.h"
#include "content/sounds/GameSounds.h"
#include "content/texts/SceneText.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/presentation/AnimatorBuilder.h"
#include "engine/core/Scene.h"
#include "engine/ui/Widgets.h"

namespace {
using P = AnimationTrack::Property;

// Room for the longest line in either language, so a line on screen never grows its string.
constexpr size_t kLineCapacity = 256;

// Off -> In (fade in, then hold) -> Out (fade out) -> Off, on one bool; Out turns back In if the bool returns.
AnimatorController fadeOnBool(const char* name, const char* param, float in, float out) {
    // Tracks and transitions belong to the state named last, so the order of the chain matters.
    // Off holds alpha 0 with its single key. In has no exit time, so the box stays at 1 until the
    // bool clears; Out leaves for Off once it has played to its end.
    return AnimatorBuilder(name)
        .boolParam(param)
        .state("Off", 0.1f)
        .track(P::Alpha)
        .key(0, 0.0f)
        .to("In")
        .when(param)
        .state("In", in)
        .track(P::Alpha)
        .key(0, 0.0f)
        .key(in, 1.0f)
        .to("Out")
        .whenNot(param)
        .state("Out", out)
        .track(P::Alpha)
        .key(0, 1.0f)
        .key(out, 0.0f)
        .to("In")
        .when(param)
        .inState("Out")
        .to("Off")
        .exitTime(1)
        .build();
}

// The banner fades in, then its handset pulses while the call rings.
const AnimatorController& bannerAnimation() {
    // A call that ends early can leave from Rise or from Ring, as both have a way to Out. In Ring
    // the unnamed track holds the whole banner at 1 while the "Icon" track dips to 0.3 and back
    // every half second. That path must match the name of the child made in buildBanner.
    static const AnimatorController anim = AnimatorBuilder("DialogBanner")
                                               .boolParam("messageIncoming")
                                               .state("Off", 0.1f)
                                               .track(P::Alpha)
                                               .key(0, 0.0f)
                                               .to("Rise")
                                               .when("messageIncoming")
                                               .state("Rise", 0.2f)
                                               .track(P::Alpha)
                                               .key(0, 0.0f)
                                               .key(0.2f, 1.0f)
                                               .to("Ring")
                                               .exitTime(1)
                                               .to("Out")
                                               .whenNot("messageIncoming")
                                               .state("Ring", 0.5f)
                                               .loop()
                                               .track(P::Alpha)
                                               .key(0, 1.0f)
                                               .track(P::Alpha, "Icon")
                                               .key(0, 1.0f)
                                               .key(0.25f, 0.3f)
                                               .key(0.5f, 1.0f)
                                               .to("Out")
                                               .whenNot("messageIncoming")
                                               .state("Out", 0.25f)
                                               .track(P::Alpha)
                                               .key(0, 1.0f)
                                               .key(0.25f, 0.0f)
                                               .to("Rise")
                                               .when("messageIncoming")
                                               .to("Off")
                                               .exitTime(1)
                                               .build();
    return anim;
}

// Both boxes point at this one controller. It is static because the animators keep its address
// after the builders have returned.
const AnimatorController& boxAnimation() {
    static const AnimatorController anim = fadeOnBool("DialogBox", "muestraDialogo", 0.22f, 0.3f);
    return anim;
}

// Anchors are fractions of the parent, and `size` is added to the span between them. A box
// anchored from 0 to 1 across with size {-56, 310} is thus the parent's width less 56, or 28 in
// from each side, and 310 high. It adds the RectTransform, so call it once per object; later
// changes go through getComponent, as in buildDialogKit.
RectTransform& place(GameObject& g, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 pos, Vector2 size) {
    auto& rt = g.addComponent<RectTransform>();
    rt.anchorMin = anchorMin;
    rt.anchorMax = anchorMax;
    rt.pivot = pivot;
    rt.anchoredPosition = pos;
    rt.sizeDelta = size;
    return rt;
}

// Covers the parent, changed by `grow` in total, not per side: {16, 16} reaches 8 past each edge
// and {-10, -10} stays 5 inside. Callers add the panels from back to front.
Image& panel(GameObject& parent, const char* name, Color c, float radius, Vector2 grow = {0, 0}) {
    GameObject& g = parent.createChild(name);
    place(g, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, grow);
    auto& img = g.addComponent<Image>();
    img.color = c;
    img.cornerRadius = radius;
    return img;
}

Text& lineText(GameObject& g, float size, Color c, Text::Align align, bool bold) {
    auto& t = g.addComponent<Text>();
    t.fontSize = size;
    t.color = c;
    t.align = align;
    t.bold = bold;
    // Reserving leaves the string empty; it just sets the buffer aside before the first line is
    // written.
    t.text.reserve(kLineCapacity);
    return t;
}

// `label` is the text the player reads and need not be unique: both dog portraits show "DOG" and
// are told apart by object name, art and voice.
struct Look {
    const char* art;
    const char* label;
    const char* voice;
    Color nameColor;
};

// The box's measures: low enough to leave the field above and below it in view, with room for two lines.
constexpr float kBoxHeight = 220;
constexpr float kPortraitSize = 180;
constexpr float kFrameSize = 192;
constexpr float kTextInset = 226; // from the portrait's side
constexpr float kTextEnd = 30;    // from the other side
constexpr float kTextBottom = 20;
constexpr float kTextTop = 64; // under the name plate

// A portrait in the box's frame, hidden until a dialog shows it, with the speaker's name beside it.
Ref<GameObject> portrait(GameObject& box, const char* name, const Look& look, bool right) {
    GameObject& g = box.createChild(name);
    float x = right ? -20.0f : 20.0f;
    place(g, {right ? 1.0f : 0.0f, 0.5f}, {right ? 1.0f : 0.0f, 0.5f}, {right ? 1.0f : 0.0f, 0.5f}, {x, 0},
          {kPortraitSize, kPortraitSize});
    g.addComponent<Image>().art = look.art;
    auto& voice = g.addComponent<AudioSource>();
    voice.clip = look.voice;

    // The name plate sits over the line, at the top edge of the text area.
    GameObject& plate = g.createChild("Name");
    place(plate, {right ? 0.0f : 1.0f, 1}, {right ? 0.0f : 1.0f, 1}, {right ? 1.0f : 0.0f, 1},
          {right ? -26.0f : 26.0f, 14}, {600, 52});
    auto& t = plate.addComponent<Text>();
    t.text = look.label;
    t.fontSize = 38;
    t.bold = true;
    t.color = look.nameColor;
    t.align = right ? Text::Align::Right : Text::Align::Left;
    g.setActive(false);
    return &g;
}

// Where the banner and the boxes sit: under the HUD across the top, or in the stages just under the middle, between
// what comes in and the ship.
struct Layout {
    float bannerTop;
    float boxTop;
    float boxWidth; // 0 stretches the box across the canvas, less a margin
};
constexpr Layout kPortraitLayout{-262, -250, 0};
constexpr Layout kPortraitStageLayout{-900, -890, 0};
// The landscape field is low: the boxes keep to the middle of the top, clear of both snakes' corners.
constexpr Layout kLandscapeLayout{-150, -140, 1380};

void placeBox(GameObject& box, const Layout& at) {
    if (at.boxWidth > 0)
        place(box, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, at.boxTop}, {at.boxWidth, kBoxHeight});
    else
        place(box, {0, 1}, {1, 1}, {0.5f, 1}, {0, at.boxTop}, {-56, kBoxHeight});
}

void buildBanner(GameObject& canvas, DialogKit& kit, const Layout& at) {
    GameObject& banner = canvas.createChild("DialogBanner");
    place(banner, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, at.bannerTop}, {620, 96});
    banner.addComponent<CanvasGroup>().alpha = 0;
    panel(banner, "Halo", {0.25f, 0.85f, 1.0f, 0.16f}, 56, {14, 14});
    panel(banner, "Edge", {0.35f, 0.90f, 1.0f, 0.85f}, 48);
    panel(banner, "Inner", {0.02f, 0.09f, 0.15f, 0.72f}, 44, {-8, -8});

    GameObject& icon = banner.createChild("Icon");
    place(icon, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {26, 0}, {76, 76});
    icon.addComponent<CanvasGroup>();
    icon.addComponent<Image>().art = kCallIconArt;

    GameObject& label = banner.createChild("IncomingText");
    place(label, {0, 0}, {1, 1}, {0.5f, 0.5f}, {40, 0}, {-130, -16});
    Text& t = lineText(label, 46, {0.86f, 0.98f, 1.0f, 1}, Text::Align::Center, true);
    t.text = "Incoming Call";

    auto& anim = banner.addComponent<Animator>();
    anim.controller = &bannerAnimation();
    banner.addComponent<AudioSource>().clip = sounds::kIncomingCall;
    kit.banner = &anim;
    kit.bannerText = &t;
}

void buildHeroBox(GameObject& canvas, DialogKit& kit, const Layout& at) {
    GameObject& box = canvas.createChild("DialogHeroBox");
    // Where the villain's box also shows: one call at a time.
    placeBox(box, at);
    box.addComponent<CanvasGroup>().alpha = 0;
    // See-through: what flies behind the call stays in sight.
    panel(box, "Halo", {0.25f, 0.70f, 1.0f, 0.12f}, 40, {12, 12});
    panel(box, "Back", {0.02f, 0.05f, 0.13f, 0.66f}, 34);
    // A lit rule along the top edge and a frame round the portrait.
    GameObject& rule = box.createChild("Rule");
    place(rule, {0, 1}, {1, 1}, {0.5f, 1}, {0, -6}, {-76, 6});
    rule.addComponent<Image>().color = {0.35f, 0.85f, 1.0f, 0.9f};
    GameObject& frame = box.createChild("Frame");
    place(frame, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {14, 0}, {kFrameSize, kFrameSize});
    auto& fr = frame.addComponent<Image>();
    fr.color = {0.10f, 0.25f, 0.42f, 0.85f};
    fr.cornerRadius = 28;

    GameObject& line = box.createChild("LineText");
    place(line, {0, 0}, {1, 1}, {0, 0}, {kTextInset, kTextBottom},
          {-(kTextInset + kTextEnd), -(kTextBottom + kTextTop)});
    Text& t = lineText(line, 48, {0.93f, 0.97f, 1.0f, 1}, Text::Align::Left, false);

    auto& anim = box.addComponent<Animator>();
    anim.controller = &boxAnimation();
    box.addComponent<AudioSource>().clip = sounds::kCallEnd;
    kit.heroBox = &anim;
    kit.heroLine = &t;

    kit.dog = portrait(box, "DOGCharPortrait", {kPortraitDogArt, "DOG", sounds::kVoiceDog, {1.0f, 0.66f, 0.25f, 1}},
                       false);
    kit.classicDog = portrait(box, "ClassicDOGCharPortrait",
                              {kPortraitClassicDogArt, "DOG", sounds::kVoiceClassicDog, {1.0f, 0.45f, 0.35f, 1}},
                              false);
    kit.cat = portrait(box, "CATCharPortrait", {kPortraitCatArt, "CAT", sounds::kVoiceCat, {0.50f, 1.0f, 0.78f, 1}},
                       false);
    kit.hawk = portrait(box, "HAWKCharPortrait",
                        {kPortraitHawkArt, "HAWK", sounds::kVoiceHawk, {1.0f, 0.80f, 0.35f, 1}}, false);
    kit.rizo = portrait(box, "RIZOCharPortrait",
                        {kPortraitRizoArt, "RIZO", sounds::kVoiceRizo, {0.85f, 0.65f, 1.0f, 1}}, false);
}

void buildVillainBox(GameObject& canvas, DialogKit& kit, const Layout& at) {
    GameObject& box = canvas.createChild("DialogVillainBox");
    placeBox(box, at);
    box.addComponent<CanvasGroup>().alpha = 0;
    panel(box, "Halo", {1.0f, 0.10f, 0.08f, 0.16f}, 18, {12, 12});
    panel(box, "Back", {0.10f, 0.01f, 0.02f, 0.70f}, 12);
    // Hazard rule along the bottom edge, a blood-red frame round the portrait.
    GameObject& rule = box.createChild("Rule");
    place(rule, {0, 0}, {1, 0}, {0.5f, 0}, {0, 6}, {-40, 8});
    rule.addComponent<Image>().color = {1.0f, 0.16f, 0.10f, 0.95f};
    GameObject& frame = box.createChild("Frame");
    place(frame, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-14, 0}, {kFrameSize, kFrameSize});
    auto& fr = frame.addComponent<Image>();
    fr.color = {0.36f, 0.03f, 0.04f, 0.85f};
    fr.cornerRadius = 10;

    GameObject& line = box.createChild("LineText");
    place(line, {0, 0}, {1, 1}, {0, 0}, {kTextEnd, kTextBottom},
          {-(kTextInset + kTextEnd), -(kTextBottom + kTextTop)});
    Text& t = lineText(line, 50, {1.0f, 0.84f, 0.80f, 1}, Text::Align::Left, true);

    auto& anim = box.addComponent<Animator>();
    anim.controller = &boxAnimation();
    kit.villainBox = &anim;
    kit.villainLine = &t;
    kit.ripper = portrait(box, "RIPPERCharPortrait",
                          {kPortraitRipperArt, "RIPPER", sounds::kVoiceRipper, {1.0f, 0.25f, 0.18f, 1}}, true);
}
} // namespace

DialogKit buildDialogKit(Scene& scene, bool landscape, CallPlace place) {
    GameObject& root = scene.create("DialogCanvas");
    auto& canvas = root.addComponent<Canvas>();
    canvas.sortingOrder = 5;
    // A call is only read: it never takes a tap meant for the HUD's buttons.
    root.addComponent<CanvasGroup>().blocksRaycasts = false;
    if (landscape) {
        canvas.turned = true;
        canvas.referenceResolution = {1920, 1080};
    }
    const Layout& at = landscape                           ? kLandscapeLayout
                       : place == CallPlace::UnderTheAction ? kPortraitStageLayout
                                                            : kPortraitLayout;
    DialogKit kit;
    buildVillainBox(root, kit, at);
    buildHeroBox(root, kit, at);
    buildBanner(root, kit, at);
    return kit;
}

// Gives the dialog both boxes and the six portraits, whoever speaks. The returned reference lets
// the caller add its own events, as the ending does.
DialogController& addDialog(Scene& scene, const DialogKit& kit, const char* name,
                            DialogController::DialogoPersonaje who, float time, const SceneText& line) {
    GameObject& g = scene.create(name);
    auto& d = g.addComponent<DialogController>();
    d.IngDialogo = line.ing;
    d.EsDialogo = line.es;
    d.dialogoDelPersonaje = line.ing; // a non-empty default, so that both languages can replace it
    d.stringDialogoHeroes = who;
    d.cuandoApareceElDialogo = time;
    d.animadorIncomingText = kit.banner;
    d.incomingText = kit.bannerText;
    d.textoDelPersonaje = kit.heroLine;
    d.animadorCAJA = kit.heroBox;
    d.animadorCAJAVILLANO = kit.villainBox;
    d.textoDelPersonajeVILLANO = kit.villainLine;
    d.ClassicDOGCharPortrait = kit.classicDog;
    d.DOGCharPortrait = kit.dog;
    d.CATCharPortrait = kit.cat;
    d.HAWKCharPortrait = kit.hawk;
    d.RIZOCharPortrait = kit.rizo;
    d.RIPPERCharPortrait = kit.ripper;
    return d;
}
