// Everything game code usually needs from the engine.
#pragma once

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
