// Game frames of exactly 1/60 s under display frames of any length: a 30, 90, 120 or 144 Hz display, or a busy
// phone, runs the game at its own 60 frames a second, and each picture says where it falls between the last two.
#pragma once

class FramePacer {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    // After a stall, at most this many frames catch up in one display frame; the rest of the stall is dropped.
    static constexpr int kMaxCatchUp = 4;
    // A display frame this close to one game frame counts as exactly one: a 59.94 Hz display steps in lockstep.
    static constexpr double kLockstepSeconds = 0.0002;

    // A display frame of `seconds` begins: the number of game frames due before its picture.
    int framesDue(double seconds);
    // Where the picture stands from the frame before the last (0) to the last game frame (1).
    float fraction() const;

private:
    double lead_ = 0; // game time run ahead of the display, 0 up to one frame
};
