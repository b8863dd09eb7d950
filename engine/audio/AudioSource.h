// Sound sources and the listener's global pause; the platform plays what they ask for.
#pragma once

#include "engine/core/Component.h"

#include <string>

class AudioSource : public Component {
public:
    std::string clip;         // name in the AudioLibrary
    float volume = 1.0f;      // clamped to [0, 1]
    bool loop = false;
    bool playOnEnable = false;
    bool ignoreListenerPause = false;

    void play();
    void stop();
    void pause();
    bool isPlaying() const;
    float time() const { return position_; }
    void setVolume(float v);

    // Advanced by the engine each frame: a one-shot ends after its clip's length.
    void advance(float unscaledDt);
    // What the platform reads to mix.
    long long playSerial() const { return serial_; } // changes on every (re)start

    void onEnable() override;
    void onDisable() override;

private:
    bool playing_ = false;
    float position_ = 0;
    long long serial_ = 0;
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
    static const AudioClipInfo* find(const std::string& name);
};
