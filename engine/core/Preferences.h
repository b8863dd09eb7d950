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
    // Any touch steers the ship from where it lands, keeping the ship's offset from the finger; off, only a finger
    // on the ship drags it.
    bool dragAnywhere = false;

    // Large text grows by a quarter: enough to read on a phone at arm's length, little enough to fit most boxes.
    static constexpr float kLargeTextScale = 1.25f;
    // What is left of a flash's strength with reduced flashes: still visible as a cue, no longer a white-out.
    static constexpr float kReducedFlashStrength = 0.3f;

    // A large text fills at most this share of its box's height: boxes were drawn around the normal size, and a
    // text that filled its box whole would touch its neighbours.
    static constexpr float kLargeTextBoxShare = 0.7f;

    float textScale() const { return textSize == TextSize::Large ? kLargeTextScale : 1.0f; }
    // The pixel size a text of `size` asks for in a box `boxHeight` high: grown with large text as far as the box
    // leaves room, never below `size`. The floor it may shrink to stays the normal one, so it still fits its box.
    static float grownTextSize(float size, float boxHeight) {
        const float scale = current().textScale();
        if (scale == 1.0f) return size;
        const float room = boxHeight * kLargeTextBoxShare;
        return room > size ? (room < size * scale ? room : size * scale) : size;
    }
    float flashStrength() const { return reducedFlashes ? kReducedFlashStrength : 1.0f; }

    static Preferences& current() {
        static Preferences p;
        return p;
    }
    static void reset() { current() = Preferences{}; }
};

// Whether a hit or a death may make the phone vibrate.
inline bool vibrationEnabled() { return Preferences::current().vibration; }
