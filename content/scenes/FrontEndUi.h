// Small builders the front-end screens share: placing widgets, full-screen images and text lines.
#pragma once

#include "content/sounds/GameSounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Widgets.h"

#include <string>

namespace frontend {
// The menu theme, from the title card to the mission banner; each menu scene starts it as it opens.
inline AudioSource& menuMusic(Scene& scene) {
    auto& music = scene.create("MenuMusic").addComponent<AudioSource>();
    music.clip = sounds::kMusicMenu;
    music.loop = true;
    music.volume = 0.8f;
    music.playOnEnable = true;
    return music;
}

// The screens' camera: the stages' top-down one, so world-space art and the screen agree, over `background`.
inline Camera& screenCamera(Scene& scene, Color background) {
    GameObject& cam = scene.create("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().setPosition({0, 20, 0});
    cam.transform().setEulerAngles({90, 0, 0});
    auto& camera = cam.addComponent<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 10;
    camera.backgroundColor = background;
    return camera;
}

inline RectTransform& place(GameObject& g, Vector2 anchor, Vector2 pos, Vector2 size) {
    auto& rt = g.addComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = anchor;
    rt.anchoredPosition = pos;
    rt.sizeDelta = size;
    return rt;
}

inline RectTransform& fill(GameObject& g) {
    auto& rt = g.addComponent<RectTransform>();
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    rt.sizeDelta = {0, 0};
    return rt;
}

inline Text& line(GameObject& parent, const char* name, Vector2 pos, Vector2 size, std::string text, float fontSize,
                  Color color, bool bold = false) {
    GameObject& g = parent.createChild(name);
    place(g, {0.5f, 0.5f}, pos, size);
    auto& t = g.addComponent<Text>();
    t.text = std::move(text);
    t.fontSize = fontSize;
    t.color = color;
    t.bold = bold;
    return t;
}

// A rounded box centred at `pos`.
inline Image& box(GameObject& parent, const char* name, Vector2 pos, Vector2 size, Color c, float radius) {
    GameObject& g = parent.createChild(name);
    place(g, {0.5f, 0.5f}, pos, size);
    auto& img = g.addComponent<Image>();
    img.color = c;
    img.cornerRadius = radius;
    return img;
}

// The cutscene screens' card with a glowing edge, which belongs to the card: hiding the card hides it.
inline GameObject& card(GameObject& parent, const char* name, Vector2 pos, Vector2 size,
                        Color face = {0.03f, 0.06f, 0.14f, 0.90f}) {
    Image& img = box(parent, name, pos, size, face, 32);
    img.edgeColor = {0.30f, 0.75f, 1.0f, 0.55f};
    img.edgeWidth = 3;
    return img.gameObject();
}

// A starfield square wide enough to cover a portrait screen without stretching its stars.
inline void starfield(GameObject& canvas, const char* art, Color tint) {
    GameObject& stars = canvas.createChild("Starfield");
    place(stars, {0.5f, 0.5f}, {0, 0}, {2000, 2000});
    auto& image = stars.addComponent<Image>();
    image.art = art;
    image.color = tint;
}
} // namespace frontend
