// Registers every scene of the game with the scene manager.
#pragma once

void registerContent();
