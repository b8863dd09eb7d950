// Named builders of object families; each keeps an inactive prototype whose pose and colliders can be read.
#pragma once

#include "engine/core/GameObject.h"

#include <string>
#include <string_view>

class Template {
public:
    using Builder = void (*)(GameObject& root);

    Template(std::string name, Builder build);

    const std::string& name() const { return name_; }
    // Built on first use, never activated.
    GameObject& prototype() const;
    Quaternion rotation() const { return prototype().transform().rotation(); }
    Vector3 position() const { return prototype().transform().position(); }
    Vector3 eulerAngles() const { return prototype().transform().eulerAngles(); }
    const std::string& tag() const { return prototype().tag; }

    // Builds a new active copy at the given pose; its name contains the template's.
    GameObject* instantiate(Vector3 position, Quaternion rotation, Transform* parent = nullptr) const;
    GameObject* instantiate() const;
    // Builds an inactive copy into the active scene (for pools and scene authoring).
    GameObject* build(Scene* into, bool active) const;

    static const Template* find(std::string_view name);
    // Drops cached prototypes (tests that rebuild the world).
    static void clearPrototypes();

private:
    std::string name_;
    Builder build_;
    mutable GameObject* prototype_ = nullptr;
    mutable uint32_t prototypeGen_ = 0;
};

using TemplateRef = const Template*;

inline GameObject* instantiate(const Template& t, Vector3 position, Quaternion rotation, Transform* parent = nullptr) {
    return t.instantiate(position, rotation, parent);
}
