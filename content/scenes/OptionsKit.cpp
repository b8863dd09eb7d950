/*
 * Builds the settings overlay out of plain widgets and ties them to one PlayerOptionsMenu.
 * addOptionsKit puts the menu on a canvas and hangs a hidden panel under it; the row helpers
 * return the Text for a setting's value, and the menu keeps pointers to those texts. Taps travel
 * the other way: tapTo binds a button to a method of the menu and looks the menu up when the tap
 * comes. addOptionsButton needs a Ref to a menu that exists, so the overlay is built before the
 * buttons that open it.
 */
#include "content/scenes/OptionsKit.h"

#include "content/scenes/HudLanguage.h"
#include "content/sounds/GameSounds.h"
#include "content/texts/OptionsTexts.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Widgets.h"
#include "game/frontend/PlayerOptionsMenu.h"

#include <string>

namespace {
constexpr Color kEdge{0.36f, 0.80f, 1.0f, 0.95f};
constexpr Color kFill{0.045f, 0.06f, 0.15f, 0.98f};
constexpr Color kBright{0.95f, 0.97f, 1.0f, 1};
constexpr Color kSoft{0.66f, 0.74f, 0.90f, 1};
constexpr Color kPlate{0.17f, 0.23f, 0.42f, 1};
constexpr Color kValuePlate{0.10f, 0.30f, 0.52f, 1};

// Rows from the top of the card down, this far apart.
constexpr float kFirstRow = 440;
// The seven rows end at 440 - 6 * 134 = -364. The last plate reaches down to -419 and the back
// button starts at -475, so an eighth row at -498 would land on that button.
constexpr float kRowGap = 134;

using Op = void (PlayerOptionsMenu::*)();

// Adds the RectTransform itself, so call it once per object. Anchors and pivot keep the
// component's defaults.
RectTransform& centred(GameObject& g, Vector2 pos, Vector2 size) {
    auto& rt = g.addComponent<RectTransform>();
    rt.anchoredPosition = pos;
    rt.sizeDelta = size;
    return rt;
}

Image& plate(GameObject& g, Color c, float radius) {
    auto& img = g.addComponent<Image>();
    img.color = c;
    img.cornerRadius = radius;
    return img;
}

// The handler holds a Ref and asks it for the menu at tap time; if the menu is gone, the tap does
// nothing.
Button& tapTo(GameObject& g, Ref<PlayerOptionsMenu> menu, Op op) {
    auto& b = g.addComponent<Button>();
    b.onClick.push_back([menu, op] {
        if (PlayerOptionsMenu* m = menu.get()) (m->*op)();
    });
    return b;
}

Text& valueText(GameObject& g, float fontSize) {
    auto& t = g.addComponent<Text>();
    t.fontSize = fontSize;
    t.bold = true;
    t.color = kBright;
    return t;
}

// The key picks the text and also makes the child's name, as in "Name.options.music". The box
// spans x -410 to 50, so names start at one left edge and stop where the minus button begins.
void rowName(GameObject& card, const char* key, float y) {
    GameObject& g = card.createChild((std::string("Name.") + key).c_str());
    auto& rt = centred(g, {-180, y}, {460, 90});
    rt.pivot = {0.5f, 0.5f};
    Text& t = followLanguage(g, optionsLine(key));
    t.fontSize = 50;
    t.align = Text::Align::Left;
    t.color = kSoft;
}

// A name, a minus, the level and a plus.
Text& volumeRow(GameObject& card, const char* key, float y, Ref<PlayerOptionsMenu> menu, Op down, Op up) {
    rowName(card, key, y);
    GameObject& minus = card.createChild((std::string("Down.") + key).c_str());
    centred(minus, {105, y}, {110, 110});
    plate(minus, kPlate, 30);
    valueText(minus, 70).text = "-";
    tapTo(minus, menu, down);
    // The value box covers 170 to 330, ten units clear of the minus (up to 160) and of the plus
    // (from 340).
    GameObject& value = card.createChild((std::string("Value.") + key).c_str());
    centred(value, {250, y}, {160, 90});
    // No text is set here: the caller hands this widget to the menu as the place to show the
    // level.
    Text& shown = valueText(value, 44);
    GameObject& plus = card.createChild((std::string("Up.") + key).c_str());
    centred(plus, {395, y}, {110, 110});
    plate(plus, kPlate, 30);
    valueText(plus, 70).text = "+";
    tapTo(plus, menu, up);
    return shown;
}

// A name and a plate showing the value that changes it when tapped.
Text& switchRow(GameObject& card, const char* key, float y, Ref<PlayerOptionsMenu> menu, Op toggle) {
    rowName(card, key, y);
    GameObject& g = card.createChild((std::string("Switch.") + key).c_str());
    centred(g, {250, y}, {350, 110});
    plate(g, kValuePlate, 32);
    Text& shown = valueText(g, 50);
    tapTo(g, menu, toggle);
    return shown;
}
} // namespace

PlayerOptionsMenu& addOptionsKit(Scene& scene, int sortingOrder, bool turned) {
    GameObject& root = scene.create("OptionsCanvas");
    auto& canvas = root.addComponent<Canvas>();
    // The order is used exactly as given, so a caller with a canvas of its own passes a higher
    // number than that canvas has.
    canvas.sortingOrder = sortingOrder;
    if (turned) {
        canvas.turned = true;
        // The frame is 1340 tall, which leaves 130 units above and below it in a height of 1600.
        canvas.referenceResolution = {1080, 1600};
    }
    auto& menu = root.addComponent<PlayerOptionsMenu>();
    Ref<PlayerOptionsMenu> m = &menu;
    auto& accept = root.addComponent<AudioSource>();
    accept.clip = sounds::kUiClick;
    menu.audioAceptar = &accept;

    // Inside the canvas, so the menu keeps running while its panel is hidden.
    GameObject& panel = root.createChild("OptionsPanel");
    auto& full = panel.addComponent<RectTransform>();
    // Anchors on opposite corners with a zero size delta stretch the panel over the whole canvas.
    full.anchorMin = {0, 0};
    full.anchorMax = {1, 1};
    full.sizeDelta = {0, 0};
    // The dim takes every tap around the card, so nothing behind it is pressed by mistake.
    panel.addComponent<Image>().color = {0.0f, 0.01f, 0.04f, 0.80f};
    menu.panel = &panel;

    GameObject& frame = panel.createChild("OptionsFrame");
    centred(frame, {0, 0}, {960, 1340});
    plate(frame, kEdge, 44);
    GameObject& card = frame.createChild("OptionsCard");
    // Sixteen units smaller than the frame both ways, so 8 units of the frame's colour show all
    // round as an edge.
    centred(card, {0, 0}, {944, 1324});
    plate(card, kFill, 38);

    GameObject& title = card.createChild("OptionsTitle");
    centred(title, {0, 560}, {800, 120});
    Text& titleText = followLanguage(title, optionsLine("options.title"));
    titleText.fontSize = 90;
    titleText.bold = true;
    titleText.color = {0.55f, 0.92f, 1.0f, 1};

    float y = kFirstRow;
    menu.musicValue = &volumeRow(card, "options.music", y, m, &PlayerOptionsMenu::musicDown,
                                 &PlayerOptionsMenu::musicUp);
    // y is lowered inside the call and read once there, so the rows land at 440, 306, 172, 38,
    // -96, -230 and -364 in the order of these statements. Moving a statement moves its row.
    menu.effectsValue = &volumeRow(card, "options.effects", y -= kRowGap, m, &PlayerOptionsMenu::effectsDown,
                                   &PlayerOptionsMenu::effectsUp);
    menu.vibrationValue = &switchRow(card, "options.vibration", y -= kRowGap, m, &PlayerOptionsMenu::toggleVibration);
    menu.shakeValue = &switchRow(card, "options.shake", y -= kRowGap, m, &PlayerOptionsMenu::toggleShake);
    menu.flashesValue = &switchRow(card, "options.flashes", y -= kRowGap, m, &PlayerOptionsMenu::toggleReducedFlashes);
    menu.textSizeValue = &switchRow(card, "options.textSize", y -= kRowGap, m, &PlayerOptionsMenu::toggleTextSize);
    menu.dragValue = &switchRow(card, "options.drag", y -= kRowGap, m, &PlayerOptionsMenu::toggleDragAnywhere);

    GameObject& back = card.createChild("OptionsBack");
    centred(back, {0, -540}, {460, 130});
    plate(back, {0.24f, 0.27f, 0.36f, 1}, 38);
    Text& backText = followLanguage(back, optionsLine("options.back"));
    backText.fontSize = 60;
    backText.bold = true;
    backText.color = kBright;
    tapTo(back, m, &PlayerOptionsMenu::close);

    panel.setActive(false);
    return menu;
}

Button& addOptionsButton(GameObject& parent, const char* name, Vector2 pos, Ref<PlayerOptionsMenu> menu) {
    GameObject& g = parent.createChild(name);
    centred(g, pos, {120, 120});
    plate(g, {0.08f, 0.11f, 0.22f, 0.92f}, 28);
    Button& b = tapTo(g, menu, &PlayerOptionsMenu::open);
    // Three sliders, each with its knob at a different place.
    const float knobs[] = {-18, 16, -4};
    for (int i = 0; i < 3; ++i) {
        // Gives 30, 0 and -30 from the top slider down.
        const float y = 30.0f - 30.0f * static_cast<float>(i);
        GameObject& track = g.createChild("OptionsSignTrack");
        centred(track, {0, y}, {76, 8});
        plate(track, kBright, 4);
        GameObject& knob = g.createChild("OptionsSignKnob");
        // A knob reaches 9 units either side of its centre, so the outermost, at -18, ends at -27,
        // inside the track's half width of 38.
        centred(knob, {knobs[i], y}, {18, 18});
        plate(knob, kBright, 9);
    }
    return b;
}
