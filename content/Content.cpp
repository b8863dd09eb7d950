#include "content/Content.h"

#include "content/art/HudArt.h"
#include "content/art/PlayerArt.h"
#include "content/scenes/Stage1Scene.h"

void registerContent() {
    registerPlayerArt();
    registerHudArt();
    registerStage1Scene();
}
