// Helpers for class-wide game values: each owner lists its values once, as
// X(Owner, type, name, start), and the list declares, restores and dumps them.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/scene/Template.h"

#include <string>
#include <vector>

using GameObjectRefs = std::vector<Ref<GameObject>>;
using TemplateList = std::vector<const Template*>;

#define QEL_DECLARE_SHARED(Owner, type, name, start) static inline type name = type(start);
