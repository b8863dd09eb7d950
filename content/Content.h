// Registers everything of the game: its sounds, its art and every scene.
#pragma once

void registerContent();
