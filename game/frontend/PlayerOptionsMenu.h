// The player's settings panel (volumes, vibration, shake, flashes, text size): each change applies at once and is
// written to the settings file, never to the save.
#pragma once

#include "engine/core/Component.h"

class AudioSource;
class GameObject;
class Text;

class PlayerOptionsMenu : public Component {
public:
    // Each volume step is a tenth: eleven levels a thumb can reach in a few taps.
    static constexpr float kVolumeStep = 0.1f;

    Ref<GameObject> panel; // shown by open(), hidden by close()
    // Opened from the pause panel: it closes when the game resumes, however that happened.
    bool onlyWhilePaused = false;
    Ref<AudioSource> audioAceptar;
    Ref<Text> musicValue;
    Ref<Text> effectsValue;
    Ref<Text> vibrationValue;
    Ref<Text> shakeValue;
    Ref<Text> flashesValue;
    Ref<Text> textSizeValue;
    Ref<Text> dragValue;

    void onFrame() override;

    // Bound to the panel's buttons.
    void open();
    void close();
    void musicDown();
    void musicUp();
    void effectsDown();
    void effectsUp();
    void toggleVibration();
    void toggleShake();
    void toggleReducedFlashes();
    void toggleTextSize();
    void toggleDragAnywhere();

    // The values as the panel shows them, in the current language.
    static void describe(Text* text, float volume);
    static void describe(Text* text, bool on);

private:
    void changed();
};
