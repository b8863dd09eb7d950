// Scripted input for headless runs: one event per line, `FRAME VERB ARGS`, fed at the start of its frame.
#pragma once

#include "engine/input/Input.h"

#include <cstddef>
#include <string>
#include <vector>

struct ScriptEvent {
    enum class Verb { TouchDown, TouchMove, TouchUp, KeyDown, KeyUp };
    long long frame = 1; // frames count from 1
    Verb verb = Verb::TouchDown;
    Vector2 position;    // engine screen pixels, origin bottom left
    Key key = Key::Space;
    int line = 0;
};

class InputScript {
public:
    // A script is a few thousand lines at most; these bounds only stop a wrong file from eating the machine.
    static constexpr std::size_t kMaxFileBytes = 64u << 20;
    static constexpr std::size_t kMaxLineChars = 4096;

    // Parses the text of a script; on a bad line returns false with "line N: reason".
    bool parse(const std::string& text, std::string& error);
    // Reads and parses a regular file of at most kMaxFileBytes; anything else, or a read error, is an error too.
    bool load(const std::string& path, std::string& error);

    // Feeds the events of `frame` into Input; call after Input::beginFrame(), frames in increasing order.
    void feed(long long frame);

    const std::vector<ScriptEvent>& events() const { return events_; }

private:
    std::vector<ScriptEvent> events_;
    size_t next_ = 0;
};
