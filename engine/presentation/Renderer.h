// Draws an object with one of the vector art looks, through its materials.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct Material {
    Color color{1, 1, 1, 1};
    std::string shaderName = "Standard";
    Vector2 mainTextureOffset; // "_MainTex" offset (scrolling layers)
    std::vector<std::pair<std::string, float>> floats;

    bool hasFloat(std::string_view name) const;
    float getFloat(std::string_view name) const;
    void setFloat(std::string_view name, float value);
};

class Renderer : public Component {
public:
    std::string art;                 // name in the ArtLibrary
    std::vector<Material> materials{Material{}};
    int sortingOrder = 0;            // higher draws later
    bool flash = false;              // a glare: drawn fainter when the player asks for reduced flashes

    Material& material() { return materials.front(); }
    const Material& material() const { return materials.front(); }
};
