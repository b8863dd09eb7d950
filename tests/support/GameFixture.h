// Test fixture of the game: the engine's, with every class-wide value of the game back at its default.
#pragma once

#include "game/core/SharedState.h"
#include "tests/support/EngineFixture.h"

class GameFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        restoreSharedDefaults();
    }
};
