// UI widgets on a canvas: rect transforms with anchors, text, image, slider, canvas group, button.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/EventList.h"
#include "engine/ui/TextFit.h"

#include <string>

// Root of a UI tree; lays its children out on a reference resolution scaled to the screen.
// The reference rectangle is fitted inside the screen and the canvas grows along the spare axis, so it always
// covers the whole screen and widgets anchored to an edge stay on that edge.
class Canvas : public Component {
public:
    Vector2 referenceResolution{1080, 1920};
    int sortingOrder = 0;
    // A world-space canvas lies in the play field: each image's art is drawn at its object's own pose,
    // in its local x-y plane, sized by its rect at this many world units per reference pixel.
    bool worldSpace = false;
    float worldUnitsPerPixel = 0.01f;
    // A turned canvas is laid out on the screen turned a quarter (width and height swapped) and drawn a quarter turn
    // counter-clockwise, so it reads upright when the picture is turned for a landscape scene.
    bool turned = false;
    // Pixel rectangle of the whole canvas on the screen (origin bottom left).
    static void screenRect(float& x, float& y, float& w, float& h);
    // Size in pixels of the screen the canvas is laid out on: the screen, or the turned screen.
    Vector2 layoutScreen() const;
    // Screen pixels per reference pixel.
    float scaleFactor() const;
    // Size of the canvas in reference pixels.
    Vector2 size() const;
};

// Placement of a widget inside its parent rectangle: anchors and pivot are fractions of it; units are reference pixels.
class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    // Rectangle in canvas reference pixels, origin bottom left, through the parent chain.
    void canvasRect(float& x, float& y, float& w, float& h) const;
    // The same rectangle in pixels of the screen its canvas is laid out on (the turned screen for a turned canvas).
    void layoutRect(float& x, float& y, float& w, float& h) const;
    // The rectangle in screen pixels, where input lands: a turned canvas's rectangle turned back.
    void screenRect(float& x, float& y, float& w, float& h) const;
};

// A text in its rect: a box one line high holds a label that shrinks to fit its width, a higher box a text that
// wraps between words and shrinks until its lines fit (see TextFit).
class Text : public Component {
public:
    enum class Align { Left, Center, Right };
    std::string text;
    float fontSize = 48;
    // The smallest size the text shrinks to, in reference pixels; 0 is half of `fontSize`.
    float minFontSize = 0;
    Color color{1, 1, 1, 1};
    Align align = Align::Center;
    bool bold = false;

    // The text laid out in a box of `w` x `h` screen pixels at `scale` screen pixels per reference pixel. Kept
    // until the text, its box, its size or the metrics change, so a steady frame measures nothing.
    const FittedText& fitted(float w, float h, float scale);

private:
    FittedText fitted_;
    std::string fittedFrom_;
    float fittedW_ = -1, fittedH_ = -1, fittedSize_ = -1, fittedMin_ = -1;
    bool fittedBold_ = false;
    const TextMetrics* fittedBy_ = nullptr;
};

class Image : public Component {
public:
    Color color{1, 1, 1, 1};
    std::string art;   // vector look drawn into the rectangle; empty draws a plain rectangle
    float cornerRadius = 0;
    // A plain rectangle may carry a glowing edge this many reference pixels wide, drawn behind it and shown and
    // hidden with it.
    Color edgeColor{0, 0, 0, 0};
    float edgeWidth = 0;
    // A visible image on a screen canvas takes the taps that land on it, so a card stops them reaching the
    // buttons it covers; a tap on an image inside a button is that button's.
    bool raycastTarget = true;
};

class Slider : public Component {
public:
    float minValue = 0;
    float maxValue = 1;
    Color background{0.1f, 0.1f, 0.15f, 0.8f};
    Color fill{0.3f, 0.9f, 0.5f, 1};

    float value() const { return value_; }
    void setValue(float v) { value_ = Mathf::clamp(v, minValue, maxValue); }
    void setMaxValue(float m) {
        maxValue = m;
        setValue(value_);
    }
    void setMinValue(float m) {
        minValue = m;
        setValue(value_);
    }
    float normalizedValue() const { return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0; }

private:
    float value_ = 0;
};

// Multiplies the alpha of everything below it.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool blocksRaycasts = true;
};

class Button : public Component {
public:
    // A button that cannot be pressed is drawn faded; it still takes the taps that land on it.
    bool interactable = true;
    // One of a set of choices: while it cannot be pressed it is the current choice, drawn at full strength inside
    // a ring of `choiceRing` instead of faded.
    bool marksChoice = false;
    Color choiceRing{0.38f, 0.86f, 1.0f, 1};
    // How much of its strength a button that cannot be pressed keeps.
    static constexpr float kDisabledAlpha = 0.38f;
    EventList onClick;
    // Fired by the UI input pass when a tap lands on its rectangle; does nothing while not interactable.
    void click();
    // Whether a screen point (origin bottom left) lies on the button's rectangle.
    bool containsScreenPoint(Vector2 p) const;

    void onEnable() override;
    void onDisable() override;
};
