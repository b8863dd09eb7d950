// One run of the game after its start: the frame every loop runs (the desktop's, the headless one and the browser's),
// and what happens once the run is over.
#pragma once

#include "app/Autopilot.h"
#include "app/CommandLine.h"
#include "app/InputRecorder.h"
#include "app/InputScript.h"
#include "engine/loop/FramePacer.h"
#include "platform/Platform.h"

#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

// What the last frames cost, for the page and benchmarks: the engine's frame, the drawing, and the time between two
// frames' starts. A fixed ring, so measuring allocates nothing.
class FrameTimes {
public:
    static constexpr int kFrames = 600;
    void add(double tickMs, double presentMs, double intervalMs);
    struct Summary {
        int frames = 0;
        double tickMeanMs = 0, tickMaxMs = 0, presentMeanMs = 0, presentMaxMs = 0, intervalMeanMs = 0;
    };
    Summary summary() const;

private:
    struct Sample {
        double tick, present, interval;
    };
    std::array<Sample, kFrames> samples_{};
    int count_ = 0;
    int next_ = 0;
};

class GameRun {
public:
    // The scene is loaded and the platform open; `limit` < 0 runs until the player quits.
    GameRun(CommandLine cl, InputScript script, std::unique_ptr<Platform> platform, long long limit);

    // Writes down every input the run receives (see InputRecorder); closed by finish().
    void record(std::unique_ptr<InputRecorder> recorder) { recorder_ = std::move(recorder); }
    // Lets the autopilot play: its touches join the platform's and the script's each frame.
    void fly(std::unique_ptr<Autopilot> autopilot) { autopilot_ = std::move(autopilot); }

    // Runs one display frame: the game frames due by now (see FramePacer), each with its input, the engine's frame,
    // the checksum a recording holds or takes, the screenshot and state lines the command line asks for, then the
    // picture. False once the run is over (the limit, the player quit, stdout lost, or a replay that parted from its
    // recording).
    bool frame();
    // Reports what the run left unfinished and prints the state at exit; returns the exit status. Call once.
    int finish();

    long long frameCount() const { return frame_; }
    const FrameTimes& times() const { return times_; }

private:
    bool gameFrame();
    void noteScene();
    std::string stateLine(int indent);
    // Compares the play with the recording's checksum for this frame; false, reported, where they part.
    bool matchesRecording();
    // What the end of a replay says about its recording: cut short, or ended before the recording did.
    void reportRecordingEnd();

    CommandLine cl_;
    InputScript script_;
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<InputRecorder> recorder_;
    std::unique_ptr<Autopilot> autopilot_;
    long long limit_;
    long long frame_ = 0;
    int status_ = 0;
    bool parted_ = false;           // the replay left the recording it plays
    long long lastMatched_ = 0;     // the last frame whose checksum matched the recording's
    bool shotTaken_ = false;
    bool stdoutLost_ = false;
    std::string scene_;                 // the active scene at the last frame's end
    std::vector<std::string> entered_;  // the scenes entered since the last state line
    FramePacer pacer_;
    FrameTimes times_;
    std::chrono::steady_clock::time_point lastStart_{};
};
