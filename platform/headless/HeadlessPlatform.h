// No window, no sound: exact 1/60 s frames; pictures only when a screenshot is asked for.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/SceneRenderer.h"
#include "platform/Platform.h"

class HeadlessPlatform : public Platform {
public:
    // Registers the clip lengths, so sources end when they would with sound.
    HeadlessPlatform();
    ~HeadlessPlatform() override;

    bool pumpEvents() override { return true; }
    void present() override {}
    bool screenshot(const std::string& path, std::string& error) override;
    float frameSeconds() override { return 1.0f / 60.0f; }

private:
    SceneRenderer scene_;
    DrawList list_;
};
