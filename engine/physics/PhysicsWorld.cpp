#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/Collider.h"

#include <algorithm>
#include <vector>

// Placeholder world: tracks colliders; contact detection arrives with the Box2D-backed broad phase.
struct PhysicsWorld::Impl {
    std::vector<Collider*> colliders;
    bool matrix[32][32];
};

PhysicsWorld::PhysicsWorld() : impl_(new Impl) {
    for (auto& row : impl_->matrix)
        for (bool& b : row) b = true;
}

PhysicsWorld& PhysicsWorld::get() {
    static PhysicsWorld w;
    return w;
}

void PhysicsWorld::add(Collider& c) { impl_->colliders.push_back(&c); }
void PhysicsWorld::remove(Collider& c) {
    auto& v = impl_->colliders;
    v.erase(std::remove(v.begin(), v.end(), &c), v.end());
}
void PhysicsWorld::step() {}
void PhysicsWorld::clear() { impl_->colliders.clear(); }
bool PhysicsWorld::raycast(const Ray&, RaycastHit&, float, int) { return false; }
void PhysicsWorld::setLayerCollision(int a, int b, bool on) { impl_->matrix[a & 31][b & 31] = impl_->matrix[b & 31][a & 31] = on; }
bool PhysicsWorld::layersCollide(int a, int b) const { return impl_->matrix[a & 31][b & 31]; }
size_t PhysicsWorld::colliderCount() const { return impl_->colliders.size(); }
size_t PhysicsWorld::pairCount() const { return 0; }
