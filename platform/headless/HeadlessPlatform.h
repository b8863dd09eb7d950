// No window, no sound: exact 1/60 s frames.
#pragma once

#include "platform/Platform.h"

class HeadlessPlatform : public Platform {
public:
    bool pumpEvents() override { return true; }
    void present() override {}
    bool screenshot(const std::string& path) override;
    float frameSeconds() override { return 1.0f / 60.0f; }
};
