#include "app/GameRun.h"

#include "app/DataDirectory.h"
#include "app/Output.h"
#include "app/StateDump.h"
#include "engine/scene/SceneManager.h"
#include "engine/Engine.h"
#include "engine/core/MotionBlend.h"
#include "engine/loop/EngineReset.h"
#include "engine/loop/FrameLoop.h"

#include <algorithm>
#include <iostream>

namespace {
using Clock = std::chrono::steady_clock;

double msBetween(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

int printState(const std::string& text) {
    std::string why;
    if (writeOut(std::cout, text, why)) return 0;
    std::cerr << "qel: cannot write the state to standard output: " << why << "\n";
    return 1;
}
} // namespace

void FrameTimes::add(double tickMs, double presentMs, double intervalMs) {
    samples_[static_cast<size_t>(next_)] = {tickMs, presentMs, intervalMs};
    next_ = (next_ + 1) % kFrames;
    count_ = std::min(count_ + 1, kFrames);
}

FrameTimes::Summary FrameTimes::summary() const {
    Summary s;
    s.frames = count_;
    if (count_ == 0) return s;
    int intervals = 0;
    for (int i = 0; i < count_; ++i) {
        const Sample& x = samples_[static_cast<size_t>(i)];
        s.tickMeanMs += x.tick;
        s.presentMeanMs += x.present;
        s.tickMaxMs = std::max(s.tickMaxMs, x.tick);
        s.presentMaxMs = std::max(s.presentMaxMs, x.present);
        if (x.interval > 0) {
            s.intervalMeanMs += x.interval;
            ++intervals;
        }
    }
    s.tickMeanMs /= count_;
    s.presentMeanMs /= count_;
    if (intervals > 0) s.intervalMeanMs /= intervals;
    return s;
}

GameRun::GameRun(CommandLine cl, InputScript script, std::unique_ptr<Platform> platform, long long limit)
    : cl_(std::move(cl)), script_(std::move(script)), platform_(std::move(platform)), limit_(limit) {}

bool GameRun::frame() {
    if (limit_ >= 0 && frame_ >= limit_) return false;
    const Clock::time_point start = Clock::now();
    const int due = pacer_.framesDue(platform_->frameSeconds());
    const long long before = frame_;
    bool goesOn = true;
    for (int i = 0; i < due && goesOn; ++i) goesOn = gameFrame();
    const Clock::time_point ticked = Clock::now();
    if (goesOn || frame_ > before) {
        MotionBlend::setFrameFraction(pacer_.fraction());
        platform_->present();
    }
    const Clock::time_point presented = Clock::now();
    // The wait for the next frame is part of present() on the desktop; the interval between starts shows it.
    times_.add(msBetween(start, ticked), msBetween(ticked, presented),
               lastStart_ != Clock::time_point{} ? msBetween(lastStart_, start) : 0.0);
    lastStart_ = start;
    return goesOn;
}

bool GameRun::gameFrame() {
    if (limit_ >= 0 && frame_ >= limit_) return false;
    Input::beginFrame();
    if (recorder_) recorder_->beginFrame(frame_ + 1);
    if (!platform_->pumpEvents()) return false;
    ++frame_;
    script_.feed(frame_);
    if (autopilot_) autopilot_->feed(frame_);
    // A replayed frame lasts as long as it did when it was recorded.
    float seconds = static_cast<float>(FramePacer::kFrameSeconds);
    if (script_.frameSeconds()) seconds = *script_.frameSeconds();
    if (recorder_) recorder_->endFrame(seconds);
    FrameLoop::tick(seconds);
    if (recorder_ && frame_ % InputRecorder::kChecksumEvery == 0)
        recorder_->writeChecksum(frame_, playChecksum(frame_));
    if (!matchesRecording()) return false;
    if (cl_.atFrame && frame_ == *cl_.atFrame) {
        shotTaken_ = true;
        // The picture right after this frame.
        MotionBlend::setFrameFraction(1);
        if (std::string error; !platform_->screenshot(cl_.screenshot, error)) {
            std::cerr << "qel: " << error << "\n";
            status_ = 1;
        }
    }
    if (cl_.dumpEvery || cl_.dumpState) noteScene();
    if (cl_.dumpEvery && frame_ % *cl_.dumpEvery == 0 && printState(stateLine(-1)) != 0) {
        // Nobody reads the state any more: the run has lost its purpose.
        status_ = 1;
        stdoutLost_ = true;
        return false;
    }
    return !Application::quitRequested && !script_.endsHere();
}

// A sparse dump still names every scene it passed through, a loading screen of a few frames included.
void GameRun::noteScene() {
    const Scene* scene = SceneManager::activeScene();
    const std::string_view name = scene ? std::string_view(scene->name()) : std::string_view();
    if (name == scene_) return;
    scene_ = name;
    entered_.push_back(scene_);
}

std::string GameRun::stateLine(int indent) {
    nlohmann::ordered_json state = dumpState(frame_);
    state["entered"] = entered_;
    entered_.clear();
    return state.dump(indent) + "\n";
}

bool GameRun::matchesRecording() {
    const std::optional<uint64_t> recorded = script_.checksum();
    if (!recorded) return true;
    const uint64_t sum = playChecksum(frame_);
    if (sum == *recorded) {
        lastMatched_ = frame_;
        return true;
    }
    std::cerr << "qel: the replay parts from " << cl_.inputFile << " by frame " << frame_ << " (checksum "
              << checksumText(sum) << ", the recording's " << checksumText(*recorded)
              << (lastMatched_ > 0 ? "; frame " + std::to_string(lastMatched_) + " still matched)"
                                   : std::string("; the first one compared)"))
              << "\n";
    parted_ = true;
    status_ = 1;
    return false;
}

void GameRun::reportRecordingEnd() {
    if (parted_ || !script_.checked()) return;
    if (script_.cutShort()) {
        if (frame_ < script_.lastFrame()) return; // stopped before the cut by --frames
        std::cerr << "qel: " << cl_.inputFile << " was cut short: it stops at frame " << script_.lastFrame()
                  << " without its end\n";
        status_ = 1;
        return;
    }
    // The recorded run went on to its end; a replay that stops earlier of its own accord is another run.
    if (!cl_.frames && frame_ < *script_.endFrame()) {
        std::cerr << "qel: the replay parts from " << cl_.inputFile << ": it ended at frame " << frame_
                  << ", the recording at frame " << *script_.endFrame() << "\n";
        status_ = 1;
    }
}

int GameRun::finish() {
    reportRecordingEnd();
    // The last frame's checksum, unless it fell on one already written.
    if (recorder_ && frame_ > 0 && frame_ % InputRecorder::kChecksumEvery != 0)
        recorder_->writeChecksum(frame_, playChecksum(frame_));
    if (std::string why; recorder_ && !recorder_->close(frame_, why)) {
        std::cerr << "qel: " << why << "\n";
        status_ = 1;
    }
    if (cl_.atFrame && !shotTaken_ && !stdoutLost_) {
        std::cerr << "qel: the run ended at frame " << frame_ << ", before the screenshot at frame " << *cl_.atFrame
                  << "\n";
        status_ = 1;
    }
    // A headless run has nobody to see the notice in the window: a failed save fails the run.
    if (std::string why; cl_.headless && failedSavesReport(why) > 0) {
        std::cerr << "qel: " << why << "\n";
        status_ = 1;
    }
    if (std::string why; !platform_->close(why)) {
        std::cerr << "qel: " << why << "\n";
        status_ = 1;
    }
    // Beside the state lines, the state at exit is a line of its own too.
    const int indent = cl_.dumpEvery ? -1 : 2;
    if (cl_.dumpState && !stdoutLost_ && printState(stateLine(indent)) != 0) status_ = 1;
    // Scenes go before the backend that plays their sounds.
    Engine::resetAll();
    platform_.reset();
    return status_;
}
