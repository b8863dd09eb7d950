/*
 * Turns input events into text lines, gathers them in a buffer and writes that to the record file
 * in blocks. open() hooks the recorder into Input, beginFrame() sets the number that incoming
 * events are stamped with, and endFrame() adds what changed besides them. Write errors along the
 * way are only remembered; close() writes the tail, unhooks the listener and reports them.
 */
#include "app/InputRecorder.h"

#include "app/StateDump.h"

#include "engine/core/Application.h"
#include "engine/input/Screen.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
// The listener is a static function without a context argument, so it finds its recorder here. One
// recorder listens at a time: the last one opened.
InputRecorder* active = nullptr;
constexpr float kHeadlessFrame = 1.0f / 60.0f;
constexpr size_t kFlushBytes = 1 << 16;

// The shortest text that reads back as the same value, through printf and strtod: not every C++ library has the
// floating-point to_chars yet (nine digits always do for a float, seventeen for a double).
std::string shortest(float v) {
    char buf[40];
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(v));
        // Stops at the first precision that survives the round trip: 0.1f gives "0.1", and 100
        // gives "1e+02", since %g turns to an exponent at one digit.
        if (std::strtof(buf, nullptr) == v) break;
    }
    return buf;
}

std::string shortest(double v) {
    char buf[40];
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, v);
        if (std::strtod(buf, nullptr) == v) break;
    }
    return buf;
}

const char* keyName(Key k) {
    switch (k) {
    case Key::Left: return "left";
    case Key::Right: return "right";
    case Key::Up: return "up";
    case Key::Down: return "down";
    case Key::A: return "a";
    case Key::D: return "d";
    case Key::W: return "w";
    case Key::S: return "s";
    case Key::Escape: return "escape";
    case Key::Space: return "space";
    case Key::Enter: return "enter";
    case Key::Count: break;
    }
    return "space";
}
} // namespace

// A recorder dropped without close() still writes its tail and unhooks itself, or Input would go
// on calling into a destroyed object. A destructor cannot return the reason, so it is lost.
InputRecorder::~InputRecorder() {
    std::string ignored;
    if (file_) close(frame_, ignored);
}

std::string InputRecorder::line(long long frame, const InputEvent& e) {
    std::string s = std::to_string(frame);
    // Finger 0 is left out. With a screen height of 720, finger 1 going down at (100, 100) in
    // frame 12 gives "12 touch-down 1e+02 6.2e+02 1".
    const std::string finger = e.fingerId != 0 ? " " + std::to_string(e.fingerId) : std::string();
    // Scripts count from the top left; the engine from the bottom left. In double the turn is exact both ways.
    auto at = [&] {
        return " " + shortest(e.position.x) + " " +
               shortest(static_cast<double>(Screen::height()) - static_cast<double>(e.position.y)) + finger;
    };
    switch (e.type) {
    case InputEvent::Type::FingerDown: return s + " touch-down" + at();
    case InputEvent::Type::FingerMove: return s + " touch-move" + at();
    case InputEvent::Type::FingerUp: return s + " touch-up" + finger;
    case InputEvent::Type::FingerCancel: return s + " touch-cancel" + finger;
    case InputEvent::Type::KeyDown: return s + " key-down " + keyName(e.key);
    case InputEvent::Type::KeyUp: return s + " key-up " + keyName(e.key);
    }
    return s;
}

bool InputRecorder::open(const std::string& path, std::string& error) {
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) {
        error = "cannot write the record file " + path + ": " + std::strerror(errno);
        return false;
    }
    path_ = path;
    active = this;
    Input::listener = &InputRecorder::listen;
    // The starting point for endFrame(), which writes a focus line only on a change from here.
    focused_ = Application::focused;
    append("# qel input, one 'FRAME VERB ARGS' a line; replay with --input\n");
    append("1 checksum-every " + std::to_string(kChecksumEvery) + "\n");
    return true;
}

void InputRecorder::writeSeed(uint64_t seed) { append("1 seed " + std::to_string(seed) + "\n"); }

void InputRecorder::listen(const InputEvent& e) {
    if (active) active->append(line(active->frame_, e) + "\n");
}

void InputRecorder::endFrame(float seconds) {
    if (!file_) return;
    if (Application::focused != focused_) {
        focused_ = Application::focused;
        append(std::to_string(frame_) + (focused_ ? " focus-gained\n" : " focus-lost\n"));
    }
    // An exact comparison: a length that differs in the last bit is written too.
    if (seconds != kHeadlessFrame) append(std::to_string(frame_) + " frame-time " + shortest(seconds) + "\n");
}

void InputRecorder::writeChecksum(long long frame, uint64_t sum) {
    append(std::to_string(frame) + " checksum " + checksumText(sum) + "\n");
}

void InputRecorder::append(const std::string& text) {
    buffer_ += text;
    // Without an open file the text just stays in the buffer.
    if (buffer_.size() >= kFlushBytes && file_) {
        if (std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size()) writeFailed_ = true;
        buffer_.clear();
    }
}

bool InputRecorder::close(long long lastFrame, std::string& error) {
    // A second call does nothing and succeeds, so the destructor may follow an explicit close().
    if (!file_) return true;
    if (lastFrame > 0) append(std::to_string(lastFrame) + " end\n");
    if (active == this) {
        active = nullptr;
        Input::listener = nullptr;
    }
    bool ok = !writeFailed_ && std::fwrite(buffer_.data(), 1, buffer_.size(), file_) == buffer_.size();
    int why = errno;
    // fwrite may only have filled the stream's own buffer, so a full disk can first show in fflush
    // or fclose. Both run even after a failure, which releases the file, and errno is copied at
    // once because later calls may change it.
    if (std::fflush(file_) != 0) ok = false, why = errno;
    if (std::fclose(file_) != 0) ok = false, why = errno;
    file_ = nullptr;
    buffer_.clear();
    if (!ok) error = "cannot write the record file " + path_ + ": " + std::strerror(why);
    return ok;
}
