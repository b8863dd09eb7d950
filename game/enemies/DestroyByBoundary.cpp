#include "game/enemies/DestroyByBoundary.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/PoolHelpers.h"

// Without a pool the helper destroys the collider's own object; with one it returns the nearest pooled
// ancestor, so a child collider takes its whole object back.
void DestroyByBoundary::onTriggerExit(Collider& other) { returnToPool(other.gameObject()); }
