#if defined(__EMSCRIPTEN__)

#include "app/WebPage.h"

#include "engine/core/Device.h"
#include "game/core/HUDTextLanguageController.h"

#include <emscripten.h>

// The page does what the device can: each hook goes to a function of the page, which checks what the browser has.
void installBrowserDevice() {
    Device::vibrateHook = [](int ms) { EM_ASM({ Module.qelVibrate($0); }, ms); };
    Device::keepAwakeHook = [](bool on) { EM_ASM({ Module.qelKeepAwake($0); }, on ? 1 : 0); };
    Device::exportSaveHook = [] { EM_ASM({ Module.qelExportSave(); }); };
    Device::importSaveHook = [] { EM_ASM({ Module.qelPickSave(); }); };
}

extern "C" {
// "ES" or "ING", for the page's own words (the turn card, the save's messages).
EMSCRIPTEN_KEEPALIVE const char* qel_language() { return HUDTextLanguageController::idiomaDelJuego.c_str(); }

// A phone's page: the picture fills the canvas whichever way the phone is held.
EMSCRIPTEN_KEEPALIVE void qel_set_phone(int on) { Device::handheld = on != 0; }

// The scene held still under the page's turn card, and on again.
EMSCRIPTEN_KEEPALIVE void qel_pause(int on) {
    if (on) emscripten_pause_main_loop();
    else emscripten_resume_main_loop();
}
}

#endif
