/*
 * Takes the marker through one showing: it waits until enfocado is set from outside, fades the
 * image in, counts the timer down from 2 and then fades out and deactivates its own object. The
 * Animator flag "apuntando" doubles as the memory that the marker was shown, so without an
 * Animator it fades but stays active. The pause menu freezes both fade and countdown.
 */
#include "game/player/ControlPuntoDeMira.h"

#include "engine/core/GameObject.h"
#include "engine/presentation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/core/Time.h"
#include "engine/ui/Widgets.h"
#include "game/core/PauseMenuController.h"

void ControlPuntoDeMira::onStart() {
    imagenPuntoDeMira = getComponent<Image>();
    animadorMirilla = getComponent<Animator>();
    temporizadorPuntoDeMiraMostrado = 2;
    enfocado = false;
}

void ControlPuntoDeMira::miraAlacamara() {
    Camera* cam = Camera::main();
    if (!cam) return;
    Vector3 dir = transform().position() - cam->transform().position();
    if (dir.sqrMagnitude() < 1e-10f) return;
    Vector3 e = Quaternion::lookRotation(dir).eulerAngles();
    transform().setEulerAngles({e.x, 0, e.z});
}

void ControlPuntoDeMira::onFrame() {
    if (PauseMenuController::pauseMenuEnabled) return;
    miraAlacamara();
    Image* img = imagenPuntoDeMira.get();
    Animator* anim = animadorMirilla.get();
    if (!img) return;
    float dt = Time::deltaTime();
    if (enfocado) {
        img->color.a = Mathf::lerp(img->color.a, 1.0f, dt * 10.0f);
        // The countdown runs only above 0.1 alpha, so the faint start of the fade-in does not use
        // it up.
        if (temporizadorPuntoDeMiraMostrado > 0 && img->color.a > 0.1f) {
            if (anim) anim->setBool("apuntando", true);
            temporizadorPuntoDeMiraMostrado -= dt;
        }
        // The timer is refilled only in onStart(), so setting enfocado again after this point
        // lasts a single frame.
        if (temporizadorPuntoDeMiraMostrado <= 0) enfocado = false;
    } else {
        img->color.a = Mathf::lerp(img->color.a, 0.0f, dt * 10.0f);
        // Hidden for good only once it has been shown.
        if (img->color.a < 0.01f && anim && anim->getBool("apuntando")) gameObject().setActive(false);
    }
}
