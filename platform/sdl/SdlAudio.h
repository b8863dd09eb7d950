// Plays the game's mix through the sound device: SDL2_mixer's device pulls every sample from GameAudio.
#pragma once

#if defined(QEL_WITH_SDL)

#include "platform/GameAudio.h"

#include <cstdint>
#include <memory>
#include <mutex>

class SdlAudio {
public:
    SdlAudio() = default;
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Opens the device and starts making the clips of `sounds` ahead of need; without a device the game runs
    // silently (one log line).
    void open(const SoundSet& sounds);
    bool active() const { return audio_ != nullptr; }
    // Matches the mixer's voices to the sources; once per frame.
    void update();

private:
    static void fill(void* self, uint8_t* stream, int bytes);

    std::unique_ptr<GameAudio> audio_;
    std::mutex lock_; // the device's thread renders while the game's thread updates
};

#endif
