// The player's own settings that the engine, the platform and the game all read: volumes, comfort and text size.
#pragma once

struct Preferences {
    enum class TextSize { Normal, Large };

    float musicVolume = 1;   // 0..1, a gain on every music voice
    float effectsVolume = 1; // 0..1, a gain on every other sound
    bool vibration = true;
    bool screenShake = true;
    bool reducedFlashes = false;
    TextSize textSize = TextSize::Normal;

    // Large text grows by a quarter: enough to read on a phone at arm's length, little enough to fit most boxes.
    static constexpr float kLargeTextScale = 1.25f;
    // What is left of a flash's strength with reduced flashes: still visible as a cue, no longer a white-out.
    static constexpr float kReducedFlashStrength = 0.3f;

    float textScale() const { return textSize == TextSize::Large ? kLargeTextScale : 1.0f; }
    float flashStrength() const { return reducedFlashes ? kReducedFlashStrength : 1.0f; }

    static Preferences& current() {
        static Preferences p;
        return p;
    }
    static void reset() { current() = Preferences{}; }
};

// Whether a hit or a death may make the phone vibrate.
inline bool vibrationEnabled() { return Preferences::current().vibration; }
