// Scripted input for headless runs: one event per line, `FRAME VERB ARGS`, fed at the start of its frame.
// A recorded run (InputRecorder) writes the same lines, with the run's seed, frame times, focus changes and end, and
// the play's checksum every so many frames, which a replay compares to find where it parts from the recording.
#pragma once

#include "engine/input/Input.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct ScriptEvent {
    enum class Verb {
        TouchDown, TouchMove, TouchUp, TouchCancel, KeyDown, KeyUp, FrameTime, FocusLost, FocusGained, End, Checksum
    };
    long long frame = 1; // frames count from 1
    Verb verb = Verb::TouchDown;
    int finger = 0;      // touches without a finger number are the first finger, as the mouse reports it
    Vector2 position;    // engine screen pixels, origin bottom left
    Key key = Key::Space;
    float seconds = 0;   // frame-time
    uint64_t checksum = 0; // the play's checksum after the frame
    int line = 0;
};

class InputScript {
public:
    // A script is a few thousand lines at most; these bounds only stop a wrong file from eating the machine.
    static constexpr std::size_t kMaxFileBytes = 64u << 20;
    static constexpr std::size_t kMaxLineChars = 4096;
    // Finger numbers a script may use: the mouse's 0 and a phone's ten fingers.
    static constexpr int kMaxFinger = 10;

    // Parses the text of a script; on a bad line returns false with "line N: reason".
    bool parse(const std::string& text, std::string& error);
    // Reads and parses a regular file of at most kMaxFileBytes; anything else, or a read error, is an error too.
    bool load(const std::string& path, std::string& error);

    // Feeds the events of `frame` into Input; call after Input::beginFrame(), frames in increasing order.
    void feed(long long frame);
    // The length the fed frame is given by the script, if any.
    std::optional<float> frameSeconds() const { return frameSeconds_; }
    // Whether the script ends the run after the fed frame.
    bool endsHere() const { return endsHere_; }
    // The seed a recorded run was played with, if its script names one.
    std::optional<uint64_t> seed() const { return seed_; }
    // The play's checksum the recording holds for the fed frame, if any: compare it after the frame.
    std::optional<uint64_t> checksum() const { return checksum_; }
    // A recording that says it carries checksums (every so many frames) also carries its end; one without was
    // cut short, and its last frame is that of its last whole line.
    bool checked() const { return checksumEvery_.has_value(); }
    bool cutShort() const { return cutShort_; }
    // The frame of the last event, 0 without events.
    long long lastFrame() const { return events_.empty() ? 0 : events_.back().frame; }
    // The frame the script ends the run at, if it has an end.
    std::optional<long long> endFrame() const { return endFrame_; }

    const std::vector<ScriptEvent>& events() const { return events_; }

private:
    std::vector<ScriptEvent> events_;
    size_t next_ = 0;
    std::optional<float> frameSeconds_;
    bool endsHere_ = false;
    std::optional<uint64_t> seed_;
    std::optional<uint64_t> checksum_;
    std::optional<long long> checksumEvery_;
    bool cutShort_ = false;
    std::optional<long long> endFrame_;
};
