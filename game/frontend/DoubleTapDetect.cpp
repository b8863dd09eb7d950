#include "game/frontend/DoubleTapDetect.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace {
constexpr const char* kRoutine = "DetectTouchInput";
// Shorter than a frame, so in practice the next frame.
constexpr float kPollSeconds = 0.005f;
} // namespace

void DoubleTapDetect::onEnable() {
    stopRoutine(kRoutine);
    eventoSingleTapDropeado = false;
    eventoDoubleTapDropeado = false;
    startRoutine(DetectTouchInput(), kRoutine);
}

// Routines outlive a disabled component, so this one is stopped by hand.
void DoubleTapDetect::onDisable() { stopRoutine(kRoutine); }

void DoubleTapDetect::disparaSingleTap() {
    if (eventoSingleTapDropeado) return;
    eventoSingleTapDropeado = true;
    fire(EventoSingleTap);
}

void DoubleTapDetect::disparaDoubleTap() {
    if (eventoDoubleTapDropeado) return;
    eventoDoubleTapDropeado = true;
    fire(EventoDoubleTap);
}

// The window counts scaled frame time and waits on game time, so it stands still while the game is paused.
Routine DoubleTapDetect::DetectTouchInput() {
    for (;;) {
        while (!Input::getMouseButtonDown(0)) co_await nextFrame();
        bool dobleTap = false;
        for (float d = 0; d < _threshold;) {
            d += Time::deltaTime();
            co_await seconds(kPollSeconds);
            if (Input::getMouseButtonDown(0)) {
                dobleTap = true;
                d = _threshold;
                disparaDoubleTap();
            }
        }
        if (!dobleTap) disparaSingleTap();
        co_await nextFrame();
    }
}
