/*
 * Turns the platform's finger and key events into state that game code polls during a frame. A
 * finger event reaches the listener first, then take, which applies it to touches_ or parks it in
 * waiting_ when applying it now would hide a touch's start or end. beginFrame ages the touches,
 * clears the one-frame flags and replays what was parked, so it has to run before the frame's new
 * events. The first touch in the list also drives the mouse button and pointer.
 */
#include "engine/input/Input.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace {
int idx(Key k) { return static_cast<int>(k); }
} // namespace

int Input::touchCount() { return static_cast<int>(touches_.size()); }

Touch Input::getTouch(int i) {
    // Out of range gives a default Touch whose phase reads Began, so callers should check
    // touchCount first.
    if (i < 0 || i >= touchCount()) return Touch{};
    return touches_[static_cast<size_t>(i)];
}

bool Input::getMouseButton(int b) { return b == 0 && button_; }
bool Input::getMouseButtonDown(int b) { return b == 0 && buttonDown_; }
bool Input::getMouseButtonUp(int b) { return b == 0 && buttonUp_; }
Vector3 Input::mousePosition() { return {pointer_.x, pointer_.y, 0}; }

float Input::getAxisRaw(std::string_view axis) {
    float v = 0;
    if (axis == "Horizontal") {
        if (keys_[idx(Key::Right)] || keys_[idx(Key::D)]) v += 1;
        if (keys_[idx(Key::Left)] || keys_[idx(Key::A)]) v -= 1;
    } else if (axis == "Vertical") {
        if (keys_[idx(Key::Up)] || keys_[idx(Key::W)]) v += 1;
        if (keys_[idx(Key::Down)] || keys_[idx(Key::S)]) v -= 1;
    }
    return v;
}

bool Input::getKey(Key k) { return keys_[idx(k)]; }
bool Input::getKeyDown(Key k) { return keysDown_[idx(k)]; }
bool Input::getKeyUp(Key k) { return keysUp_[idx(k)]; }

void Input::beginFrame() {
    // Finished touches stay listed until the next frame begins, so their end can be seen. They go
    // before the replay below, which frees the finger for a parked new touch.
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                  [](const Touch& t) {
                                      return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                  }),
                   touches_.end());
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    std::fill(std::begin(keysDown_), std::end(keysDown_), false);
    std::fill(std::begin(keysUp_), std::end(keysUp_), false);
    buttonDown_ = buttonUp_ = false;
    // What waited goes in first, in its order; some of it may wait another frame.
    due_.swap(waiting_);
    // take may park an event again, hence the loop over a swapped-out list. Down, up, down from
    // one finger in frame 1: the first down applies at once, the up in frame 2, the second down in
    // frame 3. The listener is not called again.
    for (const InputEvent& e : due_) take(e);
    due_.clear();
}

void Input::fingerDown(int id, Vector2 pos) {
    const InputEvent e{InputEvent::Type::FingerDown, id, pos};
    if (listener) listener(e);
    take(e);
}

void Input::fingerMove(int id, Vector2 pos) {
    const InputEvent e{InputEvent::Type::FingerMove, id, pos};
    if (listener) listener(e);
    take(e);
}

void Input::fingerUp(int id, bool cancelled) {
    const InputEvent e{cancelled ? InputEvent::Type::FingerCancel : InputEvent::Type::FingerUp, id, {}};
    if (listener) listener(e);
    take(e);
}

bool Input::mustWait(const InputEvent& e) {
    for (const InputEvent& w : waiting_)
        if (w.fingerId == e.fingerId) return true; // behind the finger's earlier events
    for (const Touch& t : touches_) {
        if (t.fingerId != e.fingerId) continue;
        const bool over = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        // The ended touch still holds this finger's id, so apply would take the new one for
        // already down and drop it.
        if (e.type == InputEvent::Type::FingerDown && over) return true;
        if ((e.type == InputEvent::Type::FingerUp || e.type == InputEvent::Type::FingerCancel) &&
            t.phase == TouchPhase::Began)
            return true;
    }
    return false;
}

void Input::take(const InputEvent& e) {
    if (!mustWait(e)) {
        apply(e);
        return;
    }
    if (waiting_.size() >= kMaxWaiting) {
        // Nothing a finger can do; a flood of scripted taps. In order, so no touch is left down.
        Log::warningOnce("Input: too many touches quicker than a frame; the waiting ones merge into this frame");
        for (const InputEvent& w : waiting_) apply(w);
        waiting_.clear();
        apply(e);
        return;
    }
    waiting_.push_back(e);
}

void Input::apply(const InputEvent& e) {
    const int id = e.fingerId;
    if (e.type == InputEvent::Type::FingerDown) {
        for (Touch& t : touches_)
            if (t.fingerId == id) return; // already down
        if (!multiTouchEnabled && !touches_.empty()) return;
        touches_.push_back(Touch{id, e.position, {}, TouchPhase::Began});
        // Only a touch that lands on an empty list presses the button; further fingers leave it
        // and the pointer alone.
        if (touches_.size() == 1) {
            buttonDown_ = true;
            button_ = true;
            pointer_ = e.position;
        }
        return;
    }
    const bool move = e.type == InputEvent::Type::FingerMove;
    const bool cancelled = e.type == InputEvent::Type::FingerCancel;
    for (size_t i = 0; i < touches_.size(); ++i) {
        Touch& t = touches_[i];
        if (t.fingerId != id || t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
        if (move) {
            // Moves within a frame add up: from x = 10 to 14 and then 20 gives a delta of 10.
            t.deltaPosition = t.deltaPosition + (e.position - t.position);
            t.position = e.position;
            // Began is kept even if the finger moves in its first frame, so the start is not lost
            // to polling code.
            if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
            if (i == 0) pointer_ = e.position;
        } else {
            t.phase = cancelled ? TouchPhase::Canceled : TouchPhase::Ended;
            if (i == 0) {
                buttonUp_ = true;
                button_ = false;
            }
        }
    }
}

void Input::keyDown(Key k) {
    if (listener) listener({InputEvent::Type::KeyDown, 0, {}, k});
    // Only the change from up to down counts, so repeated key-down events while a key is held do
    // not report a new press.
    if (!keys_[idx(k)]) keysDown_[idx(k)] = true;
    keys_[idx(k)] = true;
}

void Input::keyUp(Key k) {
    if (listener) listener({InputEvent::Type::KeyUp, 0, {}, k});
    if (keys_[idx(k)]) keysUp_[idx(k)] = true;
    keys_[idx(k)] = false;
}

void Input::reset() {
    touches_.clear();
    waiting_.clear();
    std::fill(std::begin(keys_), std::end(keys_), false);
    // Called for its clearing of the one-frame flags; both lists are already empty, so nothing is
    // replayed.
    beginFrame();
    button_ = false;
    pointer_ = {};
}
