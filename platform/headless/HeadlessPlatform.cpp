#include "platform/headless/HeadlessPlatform.h"

#include "engine/core/Log.h"

bool HeadlessPlatform::screenshot(const std::string& path) {
    Log::error("Screenshot not available yet: " + path);
    return false;
}
