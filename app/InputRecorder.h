// Writes down every input a run receives, frame by frame, as lines that InputScript reads back: the touches and keys,
// the seed, the frames whose length is not the headless 1/60 s, the window's focus, the play's checksum every second
// and at the last frame, and the frame the run ended at.
#pragma once

#include "engine/input/Input.h"

#include <cstdint>
#include <cstdio>
#include <string>

class InputRecorder {
public:
    // Frames between two checksums: a second of play, so a replay that parts is caught within a second of it.
    static constexpr long long kChecksumEvery = 60;

    InputRecorder() = default;
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;
    ~InputRecorder();

    // Creates (or empties) the file and starts listening to Input; false with the path and the reason.
    bool open(const std::string& path, std::string& error);
    bool isOpen() const { return file_ != nullptr; }
    void writeSeed(uint64_t seed);
    // Events fed from now on belong to `frame`.
    void beginFrame(long long frame) { frame_ = frame; }
    // After the frame's input: its focus change and its length, when not the headless 1/60 s.
    void endFrame(float seconds);
    // The play's checksum after `frame` (playChecksum), every kChecksumEvery frames and at the last.
    void writeChecksum(long long frame, uint64_t sum);
    // Writes the run's last frame, stops listening and closes the file; false with the reason when it could not
    // be written whole.
    bool close(long long lastFrame, std::string& error);

    // One event as a script line, without the newline; positions so written read back as the same floats.
    static std::string line(long long frame, const InputEvent& e);

private:
    static void listen(const InputEvent& e);
    void append(const std::string& text);

    std::FILE* file_ = nullptr;
    std::string path_;
    std::string buffer_;
    long long frame_ = 1;
    bool focused_ = true;
    bool writeFailed_ = false;
};
