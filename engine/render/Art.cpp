/*
 * Implements named float properties on materials and a global registry of art looks. Both use
 * linear searches by exact name and keep one entry per name, with a later value replacing the
 * earlier one.
 */
#include "engine/presentation/Renderer.h"
#include "engine/render/Art.h"

#include "engine/core/Log.h"

#include <deque>
#include <string>

// ---------------------------------------------------------------- materials

bool Material::hasFloat(std::string_view name) const {
    for (const auto& [n, v] : floats)
        if (n == name) return true;
    return false;
}

float Material::getFloat(std::string_view name) const {
    for (const auto& [n, v] : floats)
        if (n == name) return v;
    // A missing property also reads as 0; hasFloat tells it apart from a stored 0.
    return 0.0f;
}

void Material::setFloat(std::string_view name, float value) {
    for (auto& [n, v] : floats)
        if (n == name) {
            v = value;
            return;
        }
    floats.emplace_back(std::string(name), value);
}

// ---------------------------------------------------------------- art registry

namespace {
// A deque keeps earlier entries in place, so pointers handed out by find stay valid.
std::deque<Art>& arts() {
    static std::deque<Art> list;
    return list;
}
} // namespace

void ArtLibrary::add(Art art) {
    if (art.name.empty()) {
        Log::warning("Art without a name was not added");
        return;
    }
    for (Art& a : arts())
        if (a.name == art.name) {
            // The assignment reuses the existing entry, so a pointer obtained earlier from find
            // now shows the new look.
            a = std::move(art); // a later definition replaces the earlier one
            return;
        }
    arts().push_back(std::move(art));
}

const Art* ArtLibrary::find(std::string_view name) {
    for (const Art& a : arts())
        if (a.name == name) return &a;
    return nullptr;
}

// Pointers handed out by find dangle after this, so holders must look their art up again.
void ArtLibrary::clear() { arts().clear(); }
