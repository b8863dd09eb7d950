/*
 * Button handlers change the shared Preferences and end in changed(), which plays the accept sound
 * and stores the settings. They never touch the labels: onFrame() rereads the preferences and the
 * language each frame, so a change from elsewhere shows up too. Label text is assigned only when
 * it differs.
 */
#include "game/frontend/PlayerOptionsMenu.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Preferences.h"
#include "engine/ui/Widgets.h"
#include "game/core/HUDTextLanguageController.h"
#include "game/core/PauseMenuController.h"
#include "game/persistence/SettingsFile.h"

#include <cmath>
#include <string>

namespace {
bool spanish() { return HUDTextLanguageController::idiomaDelJuego == "ES"; }

// Whole steps, so ten taps up and ten down land exactly where they started.
float stepped(float v, int steps) {
    // Rounding first snaps an off-grid value to a tenth: 0.34 is level 3, so one step down gives
    // 0.2. At 1.0, a step up makes level 11, which the clamp brings back to 1.0.
    const float level = std::round(v / PlayerOptionsMenu::kVolumeStep) + static_cast<float>(steps);
    return Mathf::clamp01(level * PlayerOptionsMenu::kVolumeStep);
}

void setText(Text* t, const char* s) {
    if (t && t->text != s) t->text = s;
}
} // namespace

void PlayerOptionsMenu::describe(Text* t, float volume) {
    if (!t) return;
    // Eleven fixed strings: a steady frame builds none.
    static const char* const kLevels[] = {"0%",  "10%", "20%", "30%", "40%", "50%",
                                          "60%", "70%", "80%", "90%", "100%"};
    // The clamp keeps the index within the eleven entries, 0 to 10; rounding picks the nearest, so
    // 0.26 shows "30%".
    const int level = static_cast<int>(std::lround(Mathf::clamp01(volume) * 10));
    setText(t, kLevels[level]);
}

void PlayerOptionsMenu::describe(Text* t, bool on) {
    if (spanish()) setText(t, on ? "SÍ" : "NO");
    else setText(t, on ? "ON" : "OFF");
}

void PlayerOptionsMenu::onFrame() {
    // Runs on every unpaused frame, which is cheap because close() does nothing once the panel is
    // inactive.
    if (onlyWhilePaused && !PauseMenuController::pauseMenuEnabled) close();
    const Preferences& p = Preferences::current();
    describe(musicValue.get(), p.musicVolume);
    describe(effectsValue.get(), p.effectsVolume);
    describe(vibrationValue.get(), p.vibration);
    describe(shakeValue.get(), p.screenShake);
    describe(flashesValue.get(), p.reducedFlashes);
    describe(dragValue.get(), p.dragAnywhere);
    const bool large = p.textSize == Preferences::TextSize::Large;
    if (spanish()) setText(textSizeValue.get(), large ? "GRANDE" : "NORMAL");
    else setText(textSizeValue.get(), large ? "LARGE" : "NORMAL");
}

void PlayerOptionsMenu::open() {
    if (GameObject* g = panel.get()) g->setActive(true);
}

void PlayerOptionsMenu::close() {
    if (GameObject* g = panel.get(); g && g->activeSelf()) g->setActive(false);
}

// Handlers call this last, with the new value already in Preferences, because store() is handed no
// value.
void PlayerOptionsMenu::changed() {
    if (AudioSource* s = audioAceptar.get()) {
        // Restarts the sound, so quick taps are each heard from the beginning.
        s->stop();
        s->play();
    }
    SettingsFile::store();
}

void PlayerOptionsMenu::musicDown() {
    // A reference, so the assignment below writes to the shared preferences and not to a copy.
    float& v = Preferences::current().musicVolume;
    v = stepped(v, -1);
    changed();
}
void PlayerOptionsMenu::musicUp() {
    float& v = Preferences::current().musicVolume;
    v = stepped(v, 1);
    changed();
}
void PlayerOptionsMenu::effectsDown() {
    float& v = Preferences::current().effectsVolume;
    v = stepped(v, -1);
    changed();
}
void PlayerOptionsMenu::effectsUp() {
    float& v = Preferences::current().effectsVolume;
    v = stepped(v, 1);
    changed();
}
void PlayerOptionsMenu::toggleVibration() {
    Preferences::current().vibration = !Preferences::current().vibration;
    changed();
}
void PlayerOptionsMenu::toggleShake() {
    Preferences::current().screenShake = !Preferences::current().screenShake;
    changed();
}
void PlayerOptionsMenu::toggleReducedFlashes() {
    Preferences::current().reducedFlashes = !Preferences::current().reducedFlashes;
    changed();
}
void PlayerOptionsMenu::toggleTextSize() {
    Preferences::TextSize& t = Preferences::current().textSize;
    // Any size other than Large becomes Large, matching the label, which shows NORMAL for anything
    // but Large.
    t = t == Preferences::TextSize::Large ? Preferences::TextSize::Normal : Preferences::TextSize::Large;
    changed();
}
void PlayerOptionsMenu::toggleDragAnywhere() {
    Preferences::current().dragAnywhere = !Preferences::current().dragAnywhere;
    changed();
}
