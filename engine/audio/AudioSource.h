// Sound sources and the listener's global pause; the platform plays what they ask for.
#pragma once

#include "engine/audio/SoundRecipe.h"
#include "engine/core/Component.h"

#include <string>

// A source keeps its own play position; the platform mixes what `audible()` sources ask for.
// While the listener pause holds, a playing source still reports playing but its time stands still.
class AudioSource : public Component {
public:
    std::string clip;         // name in the AudioLibrary
    float volume = 1.0f;      // clamped to [0, 1]
    bool loop = false;
    bool playOnEnable = false;
    bool ignoreListenerPause = false;

    // Starts the clip from its beginning, also when it was already playing.
    void play();
    void stop();
    // Holds the position; play() starts over, unPause() carries on.
    void pause();
    void unPause();
    // False once a one-shot ends or the clip is swapped for another one.
    bool isPlaying() const;
    float time() const { return position_; }
    void setVolume(float v);
    // Playing and not held by the listener pause or its own pause: what the platform should hear.
    bool audible() const;
    // Length in seconds of the current clip (1 s for a clip the library does not know).
    float clipLength() const;

    // Advanced by the engine each frame: a one-shot ends after its clip's length.
    void advance(float unscaledDt);
    // What the platform reads to mix.
    long long playSerial() const { return serial_; } // changes on every (re)start

    void onEnable() override;
    void onDisable() override;

private:
    bool playing_ = false;
    bool paused_ = false;
    float position_ = 0;
    long long serial_ = 0;
    std::string playedClip_; // the clip that play() started
};

class AudioListener : public Component {
public:
    // Pauses every source that does not ignore the pause.
    static inline bool pause = false;
};

struct AudioClipInfo {
    std::string name;
    float length = 1.0f; // seconds
};

class AudioLibrary {
public:
    static void add(AudioClipInfo clip);
    // A clip or song the platform makes from its recipe; its length comes from the recipe. A recipe of the same
    // name replaces the earlier one.
    static void add(const SoundRecipe& clip);
    static void add(const SongRecipe& song);
    // The recipes added so far.
    static const SoundSet& recipes();
    static const AudioClipInfo* find(const std::string& name);
    // Length of a clip; an unknown clip lasts 1 s and is reported once.
    static float lengthOf(const std::string& name);
    static void clear();
};
