/*
 * Turns a press and a release into swipe events. The press stores the start point and time; the
 * release stores the end and checks duration first, then travel on each axis.
 */
#include "game/frontend/SwipeManager.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

#include <cmath>

void SwipeManager::onFrame() {
    const Vector3 puntero = Input::mousePosition();
    if (Input::getMouseButtonDown(0)) pulsa({puntero.x, puntero.y});
    if (Input::getMouseButtonUp(0)) suelta({puntero.x, puntero.y});
    // A finger that doubles as the button is checked twice; the second check finds no travel.
    for (const Touch& t : Input::touches()) {
        if (t.phase == TouchPhase::Began) pulsa(t.position);
        else if (t.phase == TouchPhase::Ended) suelta(t.position);
    }
}

void SwipeManager::pulsa(Vector2 posicion) {
    fingerDown = posicion;
    fingerUp = posicion;
    fingerDownTime = Time::realtimePrecise();
}

void SwipeManager::suelta(Vector2 posicion) {
    fingerDown = posicion;
    fingerUpTime = Time::realtimePrecise();
    checkSwipe();
}

void SwipeManager::checkSwipe() {
    if (fingerUpTime - fingerDownTime > timeThreshold) return;
    const float dx = fingerDown.x - fingerUp.x;
    const float dy = fingerDown.y - fingerUp.y;
    // The axes are tested separately, so a diagonal fires two events: with the default threshold,
    // dx = 60 and dy = -70 give right and down. Travel of exactly the threshold fires nothing.
    if (std::fabs(dx) > swipeThreshold) fire(dx > 0 ? OnSwipeRight : OnSwipeLeft);
    if (std::fabs(dy) > swipeThreshold) fire(dy > 0 ? OnSwipeUp : OnSwipeDown);
    fingerUp = fingerDown;
}
