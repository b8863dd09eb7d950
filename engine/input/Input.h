// Touches, the primary mouse button, keys and the "Horizontal"/"Vertical" axes, fed by the platform.
// Screen coordinates have their origin at the bottom left.
#pragma once

#include "engine/core/Math.h"

#include <cstddef>
#include <string_view>
#include <vector>

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

enum class Key { Left, Right, Up, Down, A, D, W, S, Escape, Space, Enter, Count };

// One event as it was fed in; a listener sees every one (the run's recorder writes them down).
struct InputEvent {
    enum class Type { FingerDown, FingerMove, FingerUp, FingerCancel, KeyDown, KeyUp };
    Type type = Type::FingerDown;
    int fingerId = 0;
    Vector2 position;
    Key key = Key::Space;
};

class Input {
public:
    static int touchCount();
    static Touch getTouch(int index);
    static const std::vector<Touch>& touches() { return touches_; }

    // Touches double as the primary button, as phones report them.
    static bool getMouseButton(int button);
    static bool getMouseButtonDown(int button);
    static bool getMouseButtonUp(int button);
    static Vector3 mousePosition();

    // -1, 0 or 1: arrows and WASD.
    static float getAxisRaw(std::string_view axis);
    static float getAxis(std::string_view axis) { return getAxisRaw(axis); }

    static bool getKey(Key k);
    static bool getKeyDown(Key k);
    static bool getKeyUp(Key k);

    static inline bool multiTouchEnabled = true;
    // Called with every event fed in, before it takes effect; null for none.
    static inline void (*listener)(const InputEvent&) = nullptr;

    // Platform side: call beginFrame once per frame, then feed the frame's events. A touch is seen whole however
    // quick it is: its release in the frame it began, and a finger's new touch in the frame its last one ended, wait
    // for the next frame, and so does whatever follows them for that finger. beginFrame applies what waited.
    static void beginFrame();
    static void fingerDown(int fingerId, Vector2 screenPos);
    static void fingerMove(int fingerId, Vector2 screenPos);
    static void fingerUp(int fingerId, bool cancelled = false);
    static void keyDown(Key k);
    static void keyUp(Key k);
    static void reset();

    // More waiting events than this, and they all take effect at once, as quick taps merge when nothing waits.
    static constexpr std::size_t kMaxWaiting = 64;

private:
    static void take(const InputEvent& e);
    static void apply(const InputEvent& e);
    static bool mustWait(const InputEvent& e);

    static std::vector<InputEvent> withRoom() {
        std::vector<InputEvent> v;
        v.reserve(kMaxWaiting);
        return v;
    }
    static inline std::vector<InputEvent> waiting_ = withRoom(); // for a later frame, in their order
    static inline std::vector<InputEvent> due_ = withRoom();     // taken from waiting_ as a frame begins
    static inline std::vector<Touch> touches_ = [] { std::vector<Touch> v; v.reserve(16); return v; }();
    static inline bool keys_[static_cast<int>(Key::Count)] = {};
    static inline bool keysDown_[static_cast<int>(Key::Count)] = {};
    static inline bool keysUp_[static_cast<int>(Key::Count)] = {};
    static inline bool buttonDown_ = false, buttonUp_ = false, button_ = false;
    static inline Vector2 pointer_;
};
