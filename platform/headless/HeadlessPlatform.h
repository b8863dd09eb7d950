// No window and no device: exact 1/60 s frames; pictures only when a screenshot is asked for, and sound only
// when it is recorded offline.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/SceneRenderer.h"
#include "platform/GameAudio.h"
#include "platform/Platform.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

class HeadlessPlatform : public Platform {
public:
    HeadlessPlatform() = default;
    ~HeadlessPlatform() override;

    bool pumpEvents() override { return true; }
    // Mixes one frame's sound into the recording, when there is one.
    void present() override;
    bool screenshot(const std::string& path, std::string& error) override;
    float frameSeconds() override { return 1.0f / 60.0f; }

    // Mixes the sound of every frame from now on into `path` (raw 16-bit stereo at GameAudio::kRate), exactly as
    // a device would play it; false with the reason when the file cannot be made.
    bool recordAudio(const std::string& path, const SoundSet& sounds, std::string& error);
    // Closes the recording; false with the reason when it could not all be written.
    bool close(std::string& error) override;

private:
    static constexpr size_t kFramesPerFrame = GameAudio::kRate / 60;

    SceneRenderer scene_;
    std::unique_ptr<GameAudio> audio_;
    std::FILE* audioFile_ = nullptr;
    std::string audioPath_;
    bool audioFailed_ = false;
    std::vector<int16_t> audioBlock_;
    DrawList list_;
};
