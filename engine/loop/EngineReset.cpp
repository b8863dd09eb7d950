/*
 * Returns the engine's global state to its starting values by resetting one subsystem after
 * another in a fixed order.
 */
#include "engine/loop/EngineReset.h"

#include "engine/core/Application.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/MotionBlend.h"
#include "engine/core/Preferences.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/loop/FrameLoop.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/presentation/PresentationSystems.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

void resetAll() {
    // Scenes first: their objects' last callbacks still see a working engine.
    SceneManager::unloadAll();
    Runtime::get().clear();
    // A leftover part of a step would otherwise let the next run's first physics step come early.
    FrameLoop::reset();
    MotionBlend::reset();
    PhysicsWorld::get().clear();
    // clear() drops colliders and pairs but keeps the layer matrix, so that needs its own call.
    PhysicsWorld::get().resetLayerCollisions();
    resetPresentation();
    Time::reset();
    Input::reset();
    Input::multiTouchEnabled = true;
    Screen::reset();
    Application::quitRequested = false;
    Application::focused = true;
    Preferences::reset();
    Device::reset();
    Log::clear();
    Log::forgetReported();
}

} // namespace Engine
